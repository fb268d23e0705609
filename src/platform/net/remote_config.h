#pragma once

#include <string_view>

#include "platform/device/application.h"
#include "platform/scene/event.h"

namespace kerb {

/// Values by which the game is tuned from outside: "remote_settings" of the configuration.
/// A key that is absent or of another kind reads as the fallback.
class RemoteConfig {
public:
    static inline Event<> updated;

    static bool GetBool(std::string_view key, bool fallback = false);
    static float GetFloat(std::string_view key, float fallback = 0);

    /// Takes new values in place of all the old ones, and raises `updated`.
    static void Update(Configuration::RemoteValues values);
};

}  // namespace kerb
