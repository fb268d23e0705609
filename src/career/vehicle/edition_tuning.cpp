/*
 * Overrides the camera points, mass and engine power at start for the Taxi_1 and Bus_1 editions.
 * In any other edition both setters return early and leave the existing values alone.
 */
#include "career/vehicle/edition_tuning.h"

#include "career/state/edition.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/physics/rigidbody.h"

namespace kerb {

void GameChangeCameraSettings::SetCameraPosition() {
    const GameName edition = Ridu2017EngineSettings::GetGameName();
    if (edition != GameName::Taxi_1 && edition != GameName::Bus_1) return;
    const bool isTaxi = edition == GameName::Taxi_1;
    cameraPositionTransform->SetLocalPosition(isTaxi ? cameraPositionTaxi_1 : cameraPositionBus_1);
    // Both points change together, since the chase camera looks from the first towards the second.
    cameraTargetTransform->SetLocalPosition(isTaxi ? cameraTargetTaxi_1 : cameraTargetBus_1);
}

void GameChangeCarSettings::SetCarMass() {
    const GameName edition = Ridu2017EngineSettings::GetGameName();
    if (edition != GameName::Taxi_1 && edition != GameName::Bus_1) return;
    const bool isTaxi = edition == GameName::Taxi_1;
    carRigidbody->mass = isTaxi ? 4000 : 1500;
    vehicleControl->carSetting.carPower = isTaxi ? 80 : 50;
}

}  // namespace kerb
