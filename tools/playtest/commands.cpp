/*
 * Turns one line of text into one call on the game and one JSON answer. RunCommand passes the line
 * to Answer, which looks up the first word in kCommands and hands the remaining words to the
 * function found there. That function reads its arguments from left to right through Words, acts
 * on the player or on global services such as the input feed, and returns an object. Anything
 * wrong with the line is thrown as an error and comes back as an answer, so a bad command does not
 * end the session.
 */
#include "playtest/commands.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/window_events.h"
#include "platform/audio/audio.h"
#include "platform/audio/clip.h"
#include "platform/net/analytics.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/time/clock.h"
#include "playtest/player.h"
#include "playtest/test_driver.h"
#include "playtest/wave_file.h"
#include "playtest/wild_player.h"

namespace kerb {
namespace {

using Json = nlohmann::ordered_json;

/// No number in a command needs to be larger, and larger ones upset the physics.
constexpr float kLargestNumber = 1e6f;

/// The words of a command, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Skipping blanks sets the end flag when nothing follows them, so trailing spaces do not count
    // as another word. No word is consumed, which lets commands test for optional arguments.
    bool AreLeft() { return !(stream >> std::ws).eof(); }

    std::string Next() {
        std::string word;
        if (!(stream >> word)) throw PlayError("a word is missing");
        return word;
    }

    float Number() {
        const std::string word = Next();
        float number = 0;
        // The whole word must be used up, so "12m" is refused, and so is "+5", because from_chars
        // takes no plus sign.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        const bool isWholeWord = error == std::errc() && end == word.data() + word.size();
        // The comparison is negated so that NaN, which from_chars accepts, fails it too. Infinity
        // fails it as well.
        if (!isWholeWord || !(std::abs(number) <= kLargestNumber))
            throw PlayError(word + " is not a usable number");
        return number;
    }

    float Duration() {
        const float seconds = Number();
        if (seconds < 0) throw PlayError("time cannot run backwards");
        return seconds;
    }

    /// The rest of the line.
    std::string Name() {
        std::string name;
        // Leading blanks are skipped first, so an empty rest of the line fails here and the name
        // has at least one visible character. Inner spaces stay, while trailing ones and a
        // carriage return are cut. Since this takes everything left, it must be the last argument
        // a command reads.
        if (!std::getline(stream >> std::ws, name)) throw PlayError("a name is missing");
        return name.substr(0, name.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream stream;
};

/// Without the noise that a float shows as a double.
double Tidy(double value) { return std::round(value * 1e4) / 1e4; }

// An absent value becomes JSON null, so its key stays in the answer and a reader can tell unknown
// from zero or false.
template <class Value, class Convert>
Json OrNull(const std::optional<Value>& value, Convert convert) {
    return value ? Json(convert(*value)) : Json();
}

Json Run(Player& player, Words& words) {
    player.Run(words.Duration());
    return {{"time", Tidy(Time::PreciseReal())}};
}

Json Key(Player& player, Words& words) {
    const std::string way = words.Next();
    if (way != "down" && way != "up") throw PlayError("a key goes down or up");
    player.SetKey(words.Name(), way == "down");
    return Json::object();
}

Json Finger(Player& /*player*/, Words& words) {
    const auto id = static_cast<int>(words.Number());
    const std::string way = words.Next();
    // Braces guarantee evaluation from left to right, so x is read before y. As plain arguments of
    // a function call the two reads could happen in either order. The other commands that read
    // several numbers at once rely on this too.
    const Vec2 pixel{words.Number(), words.Number()};
    // The check comes before any touch is fed in, so a misspelt word leaves the input as it was.
    if (way != "down" && way != "move" && way != "up")
        throw PlayError("a finger goes down, moves or goes up");
    (way == "down"   ? InputFeed::TouchDown
     : way == "move" ? InputFeed::TouchMove
                     : InputFeed::TouchUp)(id, pixel);
    return Json::object();
}

Json Tilt(Player& /*player*/, Words& words) {
    InputFeed::SetTilt({words.Number(), words.Number(), words.Number()});
    return Json::object();
}

Json Resize(Player& /*player*/, Words& words) {
    const Vec2 size{words.Number(), words.Number()};
    // Both sides must lie between 1 and 8192. Fractions are cut off afterwards, so 1280.9 becomes
    // 1280, and the lower limit keeps that from giving 0.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > 8192)
        throw PlayError("no screen has that size");
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    return Json::object();
}

/// The window loses or regains the focus.
template <bool isAway>
Json Focus(Player& /*player*/, Words& /*words*/) {
    // The direction is a template argument so that both variants have the signature that the
    // command table asks for.
    FollowFocus(isAway);
    return Json::object();
}

Json Ui(Player& /*player*/, Words& /*words*/) {
    const ScreenContents contents = Interface::Describe();
    // Starting from an array makes a screen without buttons answer with an empty list and not with
    // null.
    Json buttons = Json::array();
    for (const auto& [name, area] : contents.buttons) {
        buttons.push_back({{"name", name},
                           {"x", std::lround(area.x)},
                           {"y", std::lround(area.y)},
                           {"w", std::lround(area.width)},
                           {"h", std::lround(area.height)}});
    }
    return {{"buttons", buttons}, {"texts", contents.texts}};
}

Json Tap(Player& player, Words& words) {
    player.Tap(words.Name());
    return Json::object();
}

Json TapWhenReady(Player& player, Words& words) {
    player.TapWhenReady(words.Name());
    return Json::object();
}

Json Drive(Player& player, Words& words) {
    const Vec2 place{words.Number(), words.Number()};
    const double start = Time::PreciseReal();
    // The third number is the optional yaw on arrival. The time is reported whether or not the car
    // got there.
    const bool arrived = player.Drive(place, words.AreLeft() ? std::optional(words.Number()) : std::nullopt);
    return {{"arrived", arrived}, {"seconds", Tidy(Time::PreciseReal() - start)}};
}

Json Wild(Player& player, Words& words) {
    const float seconds = words.Duration();
    // Converting a negative float to an unsigned type is undefined, so the sign is dropped first.
    // The fraction goes as well: -7.5 counts as 7, and a missing number as 1.
    WildPlayer(player, words.AreLeft() ? static_cast<uint64_t>(std::abs(words.Number())) : 1).Play(seconds);
    return {{"faults", FaultCount()}};
}

Json Place(Player& player, Words& words) {
    const Vec3 position{words.Number(), words.Number(), words.Number()};
    player.Place(position, words.Number());
    return Json::object();
}

Json Pose(Vec3 position, float yaw) {
    return {{"x", Tidy(position.x)}, {"y", Tidy(position.y)}, {"z", Tidy(position.z)}, {"yaw", Tidy(yaw)}};
}

Json DescribeVehicle(const GameState::Vehicle& vehicle) {
    // The pose comes first and the other keys are appended, an order that the ordered JSON type
    // keeps in the output.
    Json car = Pose(vehicle.position, vehicle.yaw);
    car["speed"] = Tidy(vehicle.speed);
    car["status"] = OrNull(vehicle.status, std::identity());
    return car;
}

Json DescribeLevel(const GameState::Level& level) {
    return {{"id", level.id},
            {"clock", Tidy(level.clock)},
            {"ended", level.hasEnded},
            {"failed", level.hasFailed}};
}

Json State(Player& /*player*/, Words& /*words*/) {
    const GameState state = ReadState();
    return {{"time", Tidy(Time::PreciseReal())},
            {"scene", Scenes::ActiveName()},
            {"objects", LiveObjectCount()},
            {"faults", FaultCount()},
            {"car", OrNull(state.car, DescribeVehicle)},
            {"wallet", OrNull(state.wallet, Tidy)},
            {"fuel", OrNull(state.fuel, Tidy)},
            {"condition", OrNull(state.condition, Tidy)},
            {"riding", OrNull(state.isRiding, std::identity())},
            {"target", OrNull(state.target,
                              [](Vec3 at) {
                                  return Json{{"x", Tidy(at.x)}, {"z", Tidy(at.z)}};
                              })},
            {"level", OrNull(state.level, DescribeLevel)}};
}

Json Objects(Player& /*player*/, Words& words) {
    Json objects = Json::array();
    for (const Ref<Object>& object : ObjectsCalled(words.Name())) {
        objects.push_back({{"name", object->name}});
        // The pose is merged into the entry just added, so name and coordinates sit side by side
        // in one object. A name that matches nothing gives an empty list.
        objects.back().update(Pose(object->Position(), object->Euler().y));
    }
    return {{"objects", objects}};
}

Json Events(Player& /*player*/, Words& /*words*/) { return {{"events", Analytics::TakeNames()}}; }

Json Shot(Player& player, Words& words) {
    player.Shot(words.Name());
    return Json::object();
}

Json Bench(Player& player, Words& words) {
    TestCruise cruise;
    const BenchFigures figures = player.Bench(words.Duration(), [&] { cruise.Steer(); });
    return {{"frame_ms", {{"median", Tidy(figures.medianMs)}, {"p99", Tidy(figures.p99Ms)}}},
            {"floor_ms", Tidy(figures.floorMs)},
            {"cpu_ms", Tidy(figures.processorMs)},
            {"triangles", figures.triangles},
            {"draws", figures.draws}};
}

Json Listen(Player& /*player*/, Words& /*words*/) {
    Audio::OpenRecording();
    return Json::object();
}

Json Hear(Player& /*player*/, Words& words) {
    // The name is read before the recording is taken, so a line without one fails while the
    // recording is still untouched.
    const std::string file = words.Name();
    const std::vector<float> mix = Audio::TakeRecording();
    WriteWaveFile(file, mix);
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    Json heard = Json::object();
    for (const auto& [clip, seconds] : Audio::TakeHeard()) heard[clip] = Tidy(seconds);
    // The mix holds two samples for each moment, one per channel. At a rate of 48000, for example,
    // 96000 samples make one second.
    return {{"seconds", Tidy(static_cast<double>(mix.size()) / 2 / kSampleRate)},
            {"peak", Tidy(peak)},
            {"heard", heard}};
}

struct Command {
    std::string_view name;
    Json (*run)(Player&, Words&);
};

// A new command needs a function with the shared signature and a row here. The word typed need not
// match the function's name: "touch" runs Finger, and "press" runs TapWhenReady.
constexpr Command kCommands[] = {
    {"run", Run},       {"key", Key},     {"touch", Finger},     {"tilt", Tilt},
    {"resize", Resize}, {"ui", Ui},       {"tap", Tap},          {"press", TapWhenReady},
    {"place", Place},   {"state", State}, {"objects", Objects},  {"events", Events},
    {"shot", Shot},     {"bench", Bench}, {"drive", Drive},      {"wild", Wild},
    {"listen", Listen}, {"hear", Hear},   {"blur", Focus<true>}, {"focus", Focus<false>},
};

Json Answer(Player& player, const std::string& line) {
    try {
        Words words(line);
        const std::string name = words.Next();
        const auto* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands)) throw PlayError("there is no command " + name);
        // Words that the command does not read are ignored. If it throws halfway, what it did up
        // to then stays done, and the next line starts from there.
        return command->run(player, words);
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace

std::string RunCommand(Player& player, const std::string& line) {
    // Line breaks inside strings are escaped, so the answer stays on one line. Invalid UTF-8,
    // perhaps echoed from the command itself, is replaced; by default it would throw here, outside
    // the handler in Answer.
    return Answer(player, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kerb
