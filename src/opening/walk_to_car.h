// The driver walks to the taxi and gets in.
#pragma once

#include <functional>

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace kerb {

class CarDoor;
class PlayerManager;
class Ridu2017CarPrefab;
class StartAnimation;

/// Names the scene's taxi.
class TaxiCore : public Component {
public:
    static inline Ref<TaxiCore> INSTANCE;

    Ref<Object> _car;

    static Ref<Object> PlayerCar() { return INSTANCE ? INSTANCE->_car : nullptr; }

private:
    void OnStart() override { INSTANCE = this; }
};

class TaxiCarColor : public Component {
public:
    Color taxiColor;
    Color standardColor;
    MaterialPtr material;

private:
    void OnStart() override { material->color = taxiColor; }
};

/// On the driver's model. Each step is started by the end of a tween or by an event of the sitting clip.
class StartSceneTaxiPlayerAnimation : public Component {
public:
    using Callback = std::function<void()>;

    /// `endAction` runs when the door has shut behind the driver.
    void GoToCar(Ref<Object> player, Ref<Object> car, Callback endAction);
    void GoToOpenDoor();
    void SetOpenDoorPostion();
    void StartOpenDoorAnimation();
    void StartDoorOpen();
    void DoorIsOpen();
    void StartDoorClose();
    void DoorIsClosed() { _endCallback(); }
    void DoorClosed() {}

private:
    bool OnMessage(const Message& message) override;
    /// A walk that is cut short leaves the door shut.
    void OnDestroy() override;
    Ref<CarDoor> Door() const;

    Ref<Ridu2017CarPrefab> _prefab;
    Ref<Object> _player;
    Ref<Object> _car;
    Ref<StartAnimation> _animator;
    Callback _endCallback;
};

/// Starts the walk for the director.
class StartSceneTaxi : public Component {
public:
    using Callback = std::function<void()>;

    Ref<PlayerManager> _playerManager;

    void GoToCar(Callback callback);
    void CloseCarDoorComplete();

private:
    Ref<Object> _car;
    Ref<StartSceneTaxiPlayerAnimation> _playerAnimation;
    Callback _callback;
};

}  // namespace kerb
