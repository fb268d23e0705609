#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017BusRouteManager;
class Ridu2017CarBusAnimator;
class Ridu2017GUI3D;
class Ridu2017GUICallCenter;
class Ridu2017GUIHUD;
class Ridu2017GUIHUDBus;
class Ridu2017GUIStartCarSelect;
class Ridu2017GUISummaryV2;
class Ridu2017Key;
class Ridu2017Taxi1ClientGeneratorTimer;
class Ridu2017Taxi1Clock;
class Ridu2017TaxiV1Gameplay;

/// A bus route from the answered call to its summary: drive to a stop, open, wait, close, and on to the next.
class Ridu2017BusV1Gameplay : public Component {
public:
    static inline Ref<Ridu2017BusV1Gameplay> INSTANCE;

    bool busOnRoute = false;
    Ref<Ridu2017GUIHUD> guiHUD;
    Ref<Ridu2017GUIHUDBus> busHud;
    Ref<Ridu2017GUI3D> gui3d;
    Ref<Ridu2017CarBusAnimator> busAnimator;  ///< of the bus being driven
    Ref<Ridu2017TaxiV1Gameplay> taxiV1Gameplay;
    Ref<Ridu2017BusRouteManager> routeManager;
    Ref<Ridu2017Taxi1ClientGeneratorTimer> clientGeneratorTimer;
    Ref<Ridu2017GUICallCenter> callCenter;
    Ref<Component> guiProgress;
    Ref<Ridu2017GUIStartCarSelect> carSelect;
    Ref<Ridu2017GUISummaryV2> summaryScreen;
    Ref<Ridu2017Key> key;
    Ref<Ridu2017Taxi1Clock> clock;
    Ref<Object> car;
    int passangerOnTargetCount = 2;  ///< one getting on and one off; each reports also if there is nobody
    int passangerOnTarget = 0;

    void StartNewRoute();
    void StartRoute();

    // At a stop

    void BusOnSpot();
    void ShowOpenDoorButton();
    void OpenDoorPress();
    void PassangerAnimationComplete();
    void CloseDoorPress();
    void CreateNextRouteStop();

    // The end

    void EndOfTheRoute();
    void OnHideSummaryComplete();
    void OnHideSummaryCompleteAndShowNewCar();
    /// Frees the bus and waits for the next call.
    void EndOfTheRouteReset();
    void TimeOut() { RouteFail(); }
    void RouteFail();

    bool IsFirstStop() const;
    bool IsLastStop() const;
    bool IsBusOnRoute() const { return busOnRoute; }
    void SetAnimator(const Ref<Ridu2017CarBusAnimator>& animator) { busAnimator = animator; }
    void ResetClientCountOnTarget() { passangerOnTarget = 0; }
    void ResetRoute();
    void PassangerKillComplete(const Ref<Object>& /*passanger*/) {}

private:
    void OnCreate() override;
    void ReleaseBus();
    void Congratulate();
};

}  // namespace kerb
