// Odds and ends that a scene may carry.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// Takes the mesh colliders off its tree when it starts.
class Pavements : public Component {
private:
    void OnStart() override;
};

/// Activates its objects when it starts.
class Ridu2017AutoActive : public Component {
public:
    std::vector<Ref<Object>> gameObjects;

private:
    void OnStart() override;
};

/// Logs the tag of whatever its object runs into.
class CarCollider : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// A phone's own message box, which a desktop does without.
class NativeDialogManager : public Component {
public:
    static void ShowNativeAlertDialog(std::string_view /*title*/, std::string_view /*message*/,
                                      std::string_view /*buttonText*/) {}
};

class NativeDialogListener {
public:
    void onClick(const void* dialog, int which) const;
};

// Markers without behaviour.
class CarDebug : public Component {};
class ProDebug : public Component {};
class BusPassangerManager : public Component {};
class WorldCollider : public Component {};
class Changelog : public Component {};
class GPS_Agent : public Component {};
class Ridu2017 : public Component {};
struct AddChild {};

}  // namespace kerb
