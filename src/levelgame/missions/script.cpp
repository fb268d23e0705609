/*
 * Runs a list of actions on target objects, in order and with waits between them. SendMessages()
 * starts at lastId and gives each entry to Run(), which reads it by the owner's dialect. A "Sleep"
 * moves lastId past itself, ends the run and books SendMessages() to carry on later. Triggers
 * start a list by the name of what enters, and a list may aim "ShowEndLevel" at an
 * InteractiveCheckpoint to end the level.
 */
#include "levelgame/missions/script.h"

#include <charconv>

#include "levelgame/state/level_core.h"
#include "platform/core.h"
#include "platform/physics/collider.h"

namespace kerb {
namespace {

/// The text before the first comma, and that between the first and the second.
std::pair<std::string, std::string> KeywordAndArgument(const std::string& action) {
    const size_t comma = action.find(',');
    if (comma == std::string::npos) return {action, ""};
    const std::string rest = action.substr(comma + 1);
    // Without a second comma, find() gives npos and the whole rest is kept: "PlayAnimation,walk"
    // and "PlayAnimation,walk,2" both yield "walk".
    return {action.substr(0, comma), rest.substr(0, rest.find(','))};
}

}  // namespace

ScriptedList& ScriptedList::Then(Ref<Object> target, std::string action) {
    nextTargetObject.push_back(target);
    nextTargetFuntcionName.push_back(std::move(action));
    return *this;
}

// The target is the list's own object because an entry without one counts as faulty. A value of
// 1.5 becomes "Sleep,1.5", which SleepAfter() parses back.
ScriptedList& ScriptedList::Sleep(float seconds) { return Then(object, fmt::format("Sleep,{}", seconds)); }

void ScriptedList::SendMessages() {
    for (auto entry = static_cast<size_t>(lastId); entry < nextTargetObject.size(); ++entry) {
        // The two lists are public and may differ in length, so an entry needs both a target and
        // an action to be run.
        const bool isWhole = nextTargetObject[entry] && entry < nextTargetFuntcionName.size();
        const Outcome outcome = isWhole ? Run(entry) : Outcome::Faulty;
        if (outcome == Outcome::Waiting) return;
        if (outcome == Outcome::Faulty)
            LogWarning("Entry {} of the list of {} is skipped", entry, object->name);
    }
}

ScriptedList::Outcome ScriptedList::Run(size_t entry) {
    const Ref<Object> target = nextTargetObject[entry];
    const std::string& action = nextTargetFuntcionName[entry];
    const auto [keyword, argument] =
        dialect == Dialect::Switches ? std::pair{action, std::string()} : KeywordAndArgument(action);
    // The comparison relies on the order of the enumerators. A word that is too new for the owner
    // matches nothing and goes out as a plain message, such as "SetInventoryPosition" in a
    // CollisionAction.
    const auto is = [&](std::string_view word, Dialect since) { return keyword == word && dialect >= since; };
    LogEntry(keyword, *target);

    if (keyword == "Active" || keyword == "Deactive") {
        target->SetActive(keyword == "Active");
    } else if (is("PlayAnimation", Dialect::Timed) || is("CrossFadeAnimation", Dialect::Animated)) {
        if (argument.empty()) return Outcome::Faulty;
        SendMessage(target, {.name = keyword, .text = argument, .object = nullptr});
    } else if (is("Sleep", Dialect::Timed)) {
        return SleepAfter(entry, argument);
    } else if (is("SetInventoryPosition", Dialect::Interactive)) {
        // The object to be placed is the target of the entry before, so this action cannot stand
        // first.
        if (entry == 0 || !nextTargetObject[entry - 1]) return Outcome::Faulty;
        SendMessage(target, {.name = keyword, .text = "", .object = nextTargetObject[entry - 1]});
    } else if (!is("", Dialect::Interactive)) {
        // The action goes out whole, with any comma in it. In the Interactive dialect an empty
        // action sends nothing, yet its target can still serve a "SetInventoryPosition" that
        // follows.
        SendMessage(target, {.name = action, .text = "", .object = nullptr});
    }
    return Outcome::Done;
}

ScriptedList::Outcome ScriptedList::SleepAfter(size_t entry, const std::string& seconds) {
    const char* const end = seconds.data() + seconds.size();
    float parsed = 0;
    const auto [stop, error] = std::from_chars(seconds.data(), end, parsed);
    // The whole text must be a number: "1.5s" stops short of the end, and an empty argument is an
    // error. from_chars also reads "inf" and "nan", which would make no usable delay.
    if (error != std::errc() || stop != end || !std::isfinite(parsed)) return Outcome::Faulty;

    // A sleep in entry 2 sets this to 3, so that the delayed run does not meet the same sleep
    // again.
    lastId = static_cast<int>(entry) + 1;
    sleepTime = parsed;
    Log("sleepTime {}", sleepTime);
    After(sleepTime, &ScriptedList::SendMessages);
    return Outcome::Waiting;
}

void ScriptedList::LogEntry(const std::string& keyword, const Object& target) const {
    if (dialect == Dialect::Interactive) {
        Log("functionName :{} object: {}", keyword, target.name);
    } else if (dialect != Dialect::Switches) {
        Log("functionName :{};", keyword);
    }
}

void CollisionAction::OnStart() {
    if (isDebug) SendMessages();
}

void CollisionAction::OnTriggerEnter(Collider& other) {
    if (other.object->name == characterName) SendMessages();
}

void InteractiveCheckpoint::ShowEndLevel() { LevelCore::ShowEndLevel(); }

void InteractiveCheckpoint::OnTriggerEnter(Collider& other) {
    Log("{}", other.object->name);
    CollisionAction::OnTriggerEnter(other);
}

bool InteractiveCheckpoint::OnMessage(const Message& message) {
    return Answer(this, message, {{"ShowEndLevel", &InteractiveCheckpoint::ShowEndLevel}});
}

}  // namespace kerb
