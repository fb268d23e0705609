#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017BusV1Gameplay;
class StartAnimation;

/// Added to a figure at a stop: walks it in at the front door or out at the back, and tells the route when
/// done.
class Ridu2017CarBusPassangerAnimator : public Component {
public:
    std::vector<Ref<Object>> frontDoorRoutePoints;
    std::vector<Ref<Object>> backDoorRoutePoints;
    Ref<Ridu2017BusV1Gameplay> gameplay;
    Ref<StartAnimation> animator;
    bool fastToKill = false;    ///< stands for nobody: it only reports
    bool trackingIsOn = false;  ///< keeps facing the front door

    void GoToFrontDoor();
    void GoToFrontDoorPart2();
    void GoToFrontDoorPart3();
    void FrontDoorAnimationComplete();

    void GoToBackDoor();
    void GoToBackDoorPart2();
    void GoToBackDoorPart3();
    void GoToBackDoorPart4();
    void GoToBackDoorPart5();
    void BackDoorAnimationComplete();

    void FastKillMe();
    bool IsFastToKill() const { return fastToKill; }
    void SetBackClientTargetPosition(Vec3 position);
    void TurnOnBusTracking() { trackingIsOn = true; }
    void TurnOffBusTracking() { trackingIsOn = false; }

private:
    using Step = void (Ridu2017CarBusPassangerAnimator::*)();

    void OnStep() override;
    Vec3 Level(const Object& point) const { return WithY(point.Position(), object->Position().y); }
    void PlayAfresh(std::string_view state, float time = 0);
    void WalkTo(const Object& point, float strideOffset, Step next);
};

}  // namespace kerb
