// A player of the level game, who looks at the scene and works keys and buttons.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.h"
#include "playtest/test_driver.h"

namespace kerb {

class Conveyor;
class DumpSpot;
class Fire;
class Fireman;
class Player;
class WaterCannon;

/// Plays one level with the player's own controls: drives from marker to marker, or to one place, and does
/// what the mission asks on the way. It creeps into a loading bay until it is loaded, taps Dock or Dump and
/// tips at the dump, holds water on the fires while it mans the cannon, and walks the fireman from ring to
/// ring. It lets go of the keys and the finger that it pressed when it is destroyed.
class LevelPlayer {
public:
    /// Without a place it follows the markers.
    explicit LevelPlayer(Player& hands, std::optional<Vec3> place = std::nullopt,
                         std::optional<float> yaw = std::nullopt);
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;
    ~LevelPlayer();

    /// Sets the controls for the next frame.
    void Act();
    /// The mission keeps it where it is: in a bay, at the dump, at the cannon or on foot, or the game holds
    /// the vehicle.
    bool IsAtWork() const;
    /// It stands at its place, and has done what the target there asked: the level has moved the target on,
    /// or, at the dump, the load that it tipped lies in it (the level ends by itself soon after).
    bool HasDone() const;

private:
    void Push(float turn, bool isForward);
    void HoldWater(bool isHeld);
    void Aim();
    void Walk();
    /// The last stretch into a loading bay, or over the dump.
    bool IsAtBay() const;
    void CreepAndTip();
    /// Loaded in the bay, while the load has not yet come to rest on the bed.
    bool IsLoadSettling() const;
    void WaitForTheLoad();
    void Drive();
    /// Whether it carries a load that it has yet to tip.
    bool IsLoaded() const;
    /// A loaded vehicle takes off gently, so that the load stays on.
    void EaseOff();
    /// Whether the level's target is at the place.
    bool IsTheTarget() const;
    static std::vector<Ref<Object>> FootMarkers();

    Player& player;
    std::optional<Vec3> place;
    std::optional<float> arrivalYaw;
    std::optional<TestCruise> cruise;  ///< from marker to marker
    std::optional<TestDriver> driver;  ///< to the place
    Ref<Object> car;
    Ref<Conveyor> conveyor;
    Ref<DumpSpot> dump;
    Ref<WaterCannon> cannon;
    std::vector<Ref<Fire>> fires;
    Ref<Fireman> fireman;
    std::vector<Ref<Object>> footMarkers;
    Vec2 valve{0, 0};
    bool isWaterHeld = false;
    int framesLoadAtRest = 0;
    int framesTipping = 0;
    float lastSpeed = 0;
    float speedGained = 0;       ///< in the last frame
    bool hasTipped;              ///< the body is open, by whomever
    bool hasTippedHere = false;  ///< by this player
    bool wasTheTarget;
};

}  // namespace kerb
