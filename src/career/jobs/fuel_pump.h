#pragma once

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class LineRenderer;
class Ridu2017GUI3D;

enum class Ridu2017FuelPumpStatus {
    On,     ///< filling by itself
    Off,    ///< full, and about to let the car go
    CarIn,  ///< serving a car
    CarOut
};

/// Holds a parked car and puts the hose to it. The fuel screen fills the tank and charges for it.
class Ridu2017FuelPump : public Component {
public:
    Ref<Object> car;
    Ref<Object> spot;
    Ref<Object> fuelPistol;
    Ref<Object> fuelLineStartPoint;
    Ref<Object> fuelLineMetaPoint;
    Ref<Object> pompSound;
    Ref<LineRenderer> lineRenderer;  ///< the hose
    Ridu2017FuelPumpStatus status = Ridu2017FuelPumpStatus::CarOut;
    Ref<Ridu2017GUI3D> gui3d;
    bool clock3dStatus = false;  ///< whether the dials were out when the car came
    float speed = 0.12f;         ///< tanks a second, when filling by itself
    float startFuel = 0, fuel = 0;

    void CarOnSpot();
    /// Fills the tank without the fuel screen, and then lets the car go.
    void StartRefueling();
    void EndRefueling();

private:
    void OnStart() override { status = Ridu2017FuelPumpStatus::CarOut; }
    void OnFrame() override;
    Sequence FinishFilling();
    void SetServing(bool isServing);
    void ReleaseCar();
};

}  // namespace kerb
