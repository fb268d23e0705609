// Reads the running game, whichever edition it is, without changing it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// A member is empty where the edition has no such thing, or not now.
struct GameState {
    struct Vehicle {
        Vec3 position;
        float yaw = 0;
        float speed = 0;  ///< as the player is shown it
        std::optional<std::string> status;
    };
    struct Level {
        int id = 0;
        float clock = 0;
        bool hasEnded = false;
        bool hasFailed = false;
    };

    std::optional<Vehicle> car;
    std::optional<float> wallet;
    std::optional<float> fuel;
    std::optional<float> condition;
    std::optional<bool> isRiding;  ///< a client is aboard
    std::optional<Vec3> target;    ///< where to go now
    std::optional<Level> level;
};

GameState ReadState();
/// The root of whatever the player drives; empty in a menu scene.
Ref<Object> PlayerVehicle();
/// False before the engine is started, and while the car is stalled, held or paused.
bool PlayerHasControl();
/// The active objects with that name, or with a component of that class.
std::vector<Ref<Object>> ObjectsCalled(std::string_view name);

}  // namespace kerb
