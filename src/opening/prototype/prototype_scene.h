// A prototype of the opening. It acts only in a scene that binds it to buttons; the career's does not.
#pragma once

#include <array>

#include "opening/prototype/routes.h"
#include "platform/render/material.h"
#include "platform/time/sequence.h"

namespace kerb {

class PlayerCustomise;
class StartSceneCameraManager;
class StartSceneSettings;
class StartSceneUI;

/// Picks the driver's look from a 3 × 3 atlas.
class TaxiStartSceneDrivers : public Component {
public:
    MaterialPtr _material;
    Ref<PlayerCustomise> _playerCustomise;

    void UpdateOffset();
    void SetNextGender();
    void ShowMale() { SetGender(true); }
    void ShowFamale() { SetGender(false); }
    /// The first for an id outside the table.
    void ShowSkin(int idp);
    void SetNextSkin() { ShowSkin(CurrentId() + 1); }
    void SetPreviousSkin() { ShowSkin((CurrentId() + kSkinCount - 1) % kSkinCount); }

private:
    static constexpr int kSkinCount = 4;
    static constexpr float kThird = 0.3333f;
    static constexpr float kTwoThirds = 0.6666f;

    void OnCreate() override { UpdateOffset(); }
    void SetGender(bool isMale);
    int& CurrentId();

    int _manId = 0;
    int _womanId = 0;
    std::array<Vec2, kSkinCount> _manOffset{
        {{kThird, kTwoThirds}, {0, kTwoThirds}, {kTwoThirds, kTwoThirds}, {0, kThird}}};
    std::array<Vec2, kSkinCount> _womanOffset{{{kTwoThirds, kThird}, {kThird, kThird}, {0, 0}, {kThird, 0}}};
    Vec2 _materialOffset{0, 0};
};

class TaxiStartScene : public Component {
public:
    static inline Ref<TaxiStartScene> INSTANCE;

    Ref<Object> _driverStartPosition, _driverWaitingPosition, _playerWaitingPosition;
    Ref<Object> _driver, _player, _car;
    Ref<TaxiCarPathfinding> _pathfinding;
    Ref<TaxiClientMovePath> _movePath;
    Ref<TaxiStartSceneDrivers> _drivers;
    Ref<StartSceneCameraManager> _cameraManager;
    Ref<StartSceneSettings> _settings;
    Ref<StartSceneUI> _ui;
    Ref<PlayerCustomise> _playerCustomise;

    /// Sends the passenger round the car to the door.
    void GoToCar();
    void ClientOnDoorComplete() { Arrive("ClientOnDoorComplete"); }
    void DriverOnDoorComplete() { Arrive("DriverOnDoorComplete"); }
    void ShowMale();
    void ShowFamale();
    void OnGoToCarSelectPositionComplete();

    // Buttons and clips may be bound to these; they have no effect.
    void GoToCarDriver() { Linger(0.5f); }
    void TurnOnCar() { Linger(0.5f); }
    Sequence StartCarEngine() { return Linger(1); }
    void AddDriver() {}
    void AddClient() {}
    void GoToCarSelect() {}
    void ShowGender() {}
    void OpenCarDoor() {}
    void StartDoorClose() {}
    void DoorClosed() {}
    void DriverOpenCarDoor() {}
    void DriverStartDoorClose() {}
    void DriverDoorClosed() {}
    void ClientGetInToCar() {}
    void DriverGetInToCar() {}
    void ShowNextCar() {}
    void ShowPreviousCar() {}
    static void Show() {}
    static void StartGoToCarAnimation() {}
    static void StartGoToCarDriveAnimation() {}

private:
    void OnCreate() override;
    void Arrive(std::string_view logLine);
    Sequence Linger(float seconds);
};

}  // namespace kerb
