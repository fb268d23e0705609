#pragma once

#include "levelgame/missions/script.h"
#include "platform/time/sequence.h"

namespace kerb {

class Compass;

/// A marker that the car has to stop at. A plain one fires once the car has stayed near it: it runs its list
/// or, without one, advances the route. A stop hides the car and halts the clock while a short scene plays.
class CheckPointPlus : public ScriptedList {
public:
    static constexpr float kReach = 3;

    CheckPointPlus() : ScriptedList(Dialect::Timed) {}

    Ref<Object> constObject;  ///< optional; is moved out of the marker, to stay when that goes
    Ref<Compass> compass;
    Ref<Object> car;
    Ref<Object> tube;  ///< the column that is seen
    float distance = 0;
    float delayTarget = 20;  ///< steps to stay
    float delay = 0;
    bool isDebug = false;  ///< runs the list when it starts
    bool isAnimationActive = true;
    Ref<Object> hud, radar;  ///< hidden during a stop

    // The first kind that is set is the one that plays.
    bool isTaxi = false, isDelivery = false, isBus = false, isAmbulance = false, isConstruction = false;
    Ref<Object> taxiScene, deliveryScene, busScene, ambulanceScene, constructionScene;
    Ref<Object> taxiDoor;
    Ref<Object> deliveryBox;
    bool taxiInDock = false, deliveryInDock = false, busInDock = false, ambulanceInDock = false,
         constructionInDock = false;

    /// Swings the taxi's door: 0 is shut and 1 open.
    void updateNewValue(float v);
    void TweenMoveFinished() {}
    void AddExtraFeature() {}

private:
    void OnStart() override;
    void OnStep() override;
    void Settle();
    void Arrive();
    void Hold();

    void BeginStop(bool& isInDock, Ref<Object> scene, Sequence (CheckPointPlus::*play)());
    Sequence PlayTaxiStop();
    Sequence PlayDelivery();
    Sequence PlayBusStop();
    Sequence PlayAmbulanceStop();
    Sequence PlayConstructionStop();
    void EndStop(Ref<Object> leftover);

    bool hasFired = false;
};

}  // namespace kerb
