// The traffic of the levels: one car on each loop of waypoints.
#pragma once

#include "levelgame/missions/loop_mover.h"

namespace kerb {

/// Puts one car somewhere on its loop, if it has a template and four waypoints.
class CarGenerator : public Component {
public:
    static constexpr int kStartPoints = 4;

    std::vector<Ref<Object>> carPrefabs;
    bool left = false;  ///< the loop turns left
    std::vector<Ref<Object>> waypoints;

    void CreateCar(int idp, int carId);

private:
    void OnStart() override;
};

/// Drives a loop, and blinks before each corner.
class SimpleCarAnimator : public LoopMover {
public:
    bool left = false;                  ///< moves the indicators to the left side
    Ref<Object> flashFront, flashBack;  ///< the right indicators; optional
    int nextPointFlashCounter = 100;

    /// Places the car halfway between its waypoint and the next, which it then heads for.
    void Init();
    void Accell() override;

private:
    void OnStart() override;
    void OnStep() override;
};

class SimpleCarControler : public LoopSleeper {
public:
    Ref<Object> carObject;

private:
    void OnStart() override { carObject->SetActive(isAwake); }
    Ref<Object> Look() const override { return carObject; }
};

/// On a solid child of a car: a hit stops the car for good, with its hazard lights on.
class CarDeathDetector : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// Hazard lights, made of one side's indicators and their mirror images.
class CarFlash : public Component {
public:
    bool left = false;
    Ref<Object> flashFront, flashBack;
    Ref<Object> flashFrontClone, flashBackClone;
    int nextPointFlashCounter = 100;

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace kerb
