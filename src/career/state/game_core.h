#pragma once

#include "platform/scene/object.h"
#include "shared/enums.h"

namespace kerb {

class Camera;
class Ridu2017BusV1Gameplay;
class Ridu2017Car;
class Ridu2017ClientMenager;
class Ridu2017FuelPump;
class Ridu2017GUI3D;
class Ridu2017GUIController;
class Ridu2017GUIHUD;
class Ridu2017Service;
class Ridu2017TaxiV1Gameplay;
class VehicleControl;

/// The camera the player looks through: chase or cockpit.
class Ridu2017GameCoreObjects : public Component {
public:
    static inline Ref<Camera> activeCamera;

    static void SetActiveCamera(const Ref<Camera>& camera) { activeCamera = camera; }
    static Ref<Camera> GetActiveCamera() { return activeCamera; }
};

/// The switchboard of a drive. Clients, pumps and garages tell it each step, and it works the screens, the
/// dashboard, the meter and the engine. It also calls roadside assistance for a stalled car.
class Ridu2017GameCore : public Component {
public:
    static constexpr float kAssistancePrice = 1000;

    static inline Ref<Ridu2017GameCore> INSTANCE;
    static inline Ref<Ridu2017Service> serviceObject;  ///< the garage that served the car last

    Ref<Ridu2017TaxiV1Gameplay> taxiV1Gameplay;
    Ref<Ridu2017BusV1Gameplay> busV1Gameplay;
    Ref<Ridu2017GUIController> guiController;
    Ref<Ridu2017GUI3D> gui3D;
    Ref<Object> hud;
    Ref<Ridu2017GUIHUD> guiHUD;  ///< found on `hud`
    Ref<Ridu2017Car> car;
    Ref<VehicleControl> carVC;  ///< found on `car`
    Ref<Ridu2017FuelPump> activeFuelPump;
    Ref<Ridu2017ClientMenager> clientMenager;

    void StartGame();
    static void StartHome();

    // A ride, in the order of its steps

    /// The client has begun to walk to the car.
    static void ClientInCar();
    static void StartFare(Vec3 targetPosition);
    static void CarOnTarget();
    void ClientOnTarget();
    void ClientComplete();
    static void ClientFail(Ridu2017FailType type);

    // At a pump

    static void StartCarRefueling(Ref<Ridu2017FuelPump> pump);
    /// The fuel screen is done: lets the pump release the car.
    static void StartRefuelingPump();
    static void EndCarRefueling();

    // In a garage

    static void StartCarService(Ref<Ridu2017Service> service);
    static void StartRepairCar();
    static void EndCarService();

    // Stalled, and rescued

    static void NoFuel();
    static void CarDestroyed();
    static void RefuelCar(bool free);
    static void RepairCar(bool free);

    static void Show3dPhone();
    static void Hide3dPhone();

private:
    static constexpr int kStalledStepsUntilHelp = 10;

    void OnStart() override;
    void OnStep() override;
    void SetDriving(bool isDriving);
    void SetDashboardShown(bool isShown);
    void SetForHire(bool isForHire);
    void Rescue(bool free);

    bool carIsStop = false;  ///< assistance has been called and not yet paid
    int carStopCount = 0;
};

}  // namespace kerb
