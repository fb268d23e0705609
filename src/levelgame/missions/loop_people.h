// The pedestrians of the levels.
#pragma once

#include <string_view>

#include "levelgame/missions/loop_mover.h"

namespace kerb {

/// Hands out figure templates in turn, from a random start.
class PeoplesResource : public Component {
public:
    static inline Ref<PeoplesResource> INSTANCE;
    static inline int randomId = 0;

    std::vector<Ref<Object>> prefabs;

    /// Both are empty when there is no such figure.
    static Ref<Object> getRandomPrefab();
    static Ref<Object> getPrefab(int id);

private:
    void OnStart() override;
};

/// Walks a loop.
class SimplePeopleAnimator : public LoopMover {
public:
    Ref<Object> people;  ///< the figure
    bool car = false;    ///< it moves a car, which has no animations

    void Init() { HideWaypoints(waypoints); }
    void Accell() override;
    void PlayIdle() { Play("idle"); }
    void PlayWalk() { Play("walk"); }
    void PlayStop() { Play("idle"); }

private:
    void OnStart() override;
    void SetOff() override;
    void Play(std::string_view state);
};

/// Gives a pedestrian a figure in place of its placeholder, and a detector for the player's car.
class SimplePeopleControler : public LoopSleeper {
public:
    Ref<Object> people1;

    void Init() { After(0.2f, &SimplePeopleControler::TakeFigure); }
    void CreateDetector();

private:
    void OnStart() override { Init(); }
    Ref<Object> Look() const override { return people1; }
    void TakeFigure();
};

/// Nothing happens to a pedestrian who is hit.
class PeopleDeathDetector : public Component {};

}  // namespace kerb
