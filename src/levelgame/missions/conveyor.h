#pragma once

#include <array>

#include "levelgame/missions/freight.h"

namespace kerb {

class Car;
class HUD_Dump;

/// A belt that runs along its object's z. It waits with its cargo until the truck stands in place, holds the
/// truck while it loads it, and then shows the dump button.
class Conveyor : public Component {
public:
    static constexpr size_t kMostPieces = 5;

    static inline Ref<Conveyor> INSTANCE;

    // The truck is in place when each of its marks is near the conveyor's.
    Ref<Object> truckFrontCheckPoint, truckBackCheckPoint;
    Ref<Object> frontCheckPoint, backCheckPoint;
    int delayTarget = 20;  ///< steps
    int delay = 0;
    float speed = 0;  ///< fifty times the belt's
    std::array<Ref<Object>, kMostPieces> cargoObjects;
    bool isActive = false;  ///< it has loaded; if set beforehand, the cargo begins on the truck
    int count = 3;
    Ref<Car> truck;
    Ref<Object> truckTop;  ///< unless set, the object at "Truck/Truck/truck_top"
    Ref<Object> cargoPrefab;
    Ref<HUD_Dump> hud;  ///< found on the same object
    int detectCount = 0;

    /// Puts the cargo back on the truck, if there is a conveyor and it has loaded.
    static void Reset();
    void CargoDetect();

private:
    void OnStart() override;
    void OnStep() override;
    void OnCollisionStay(const Collision& collision) override;
    void CreateCargo();
    void ResetCargo();
    void BeginLoading();
    Vec3 BeltVelocity() const;
};

/// A trigger in the truck's bed, which tells the conveyor of each piece that arrives.
class ConveyorCheckpoint : public Component {
public:
    Ref<Conveyor> conveyor;

private:
    void OnTriggerEnter(Collider& other) override;

    CargoTally tally;
};

}  // namespace kerb
