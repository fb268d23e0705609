// Scripted lists: what a level's designer has happen, one entry after the other.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// A list of targets, each with an action: "Active", "Deactive", "PlayAnimation,walk",
/// "CrossFadeAnimation,walk", "Sleep,1.5", "SetInventoryPosition", or the name of a message for the target.
/// An action that the owner does not know is sent whole as a message. A faulty entry is logged and skipped.
class ScriptedList : public Component {
public:
    std::vector<Ref<Object>> nextTargetObject;
    std::vector<std::string> nextTargetFuntcionName;
    /// Where the next run begins. It moves past each "Sleep" and never back, so what stands before the last
    /// one happens once only.
    int lastId = 0;
    float sleepTime = 0;  ///< seconds

    /// Appends an entry.
    ScriptedList& Then(Ref<Object> target, std::string action);
    ScriptedList& Sleep(float seconds);

protected:
    /// Each knows all the actions of those before it.
    enum class Dialect {
        Switches,    ///< "Active" and "Deactive"
        Timed,       ///< "PlayAnimation" and "Sleep"
        Animated,    ///< "CrossFadeAnimation"
        Interactive  ///< "SetInventoryPosition"
    };

    explicit ScriptedList(Dialect known) : dialect(known) {}

    void SendMessages();

private:
    enum class Outcome { Done, Waiting, Faulty };

    Outcome Run(size_t entry);
    Outcome SleepAfter(size_t entry, const std::string& seconds);
    void LogEntry(const std::string& keyword, const Object& target) const;

    Dialect dialect;
};

/// A trigger that runs its list whenever an object of that name enters it.
class CollisionAction : public ScriptedList {
public:
    CollisionAction() : ScriptedList(Dialect::Animated) {}

    std::string characterName;
    bool isDebug = false;  ///< also runs the list when it starts

protected:
    using ScriptedList::ScriptedList;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The same for the fireman's tasks. It can also end the level.
class InteractiveCheckpoint : public CollisionAction {
public:
    InteractiveCheckpoint() : CollisionAction(Dialect::Interactive) {}

    void ShowEndLevel();

private:
    void OnTriggerEnter(Collider& other) override;
    bool OnMessage(const Message& message) override;
};

}  // namespace kerb
