/*
 * Takes the player from dressing the driver to choosing a car. StartScene keeps the driver model
 * in step with the stored gender, then GoToCar sets off a chain of timers: a wait, the camera's
 * flight, another wait and the car choice. The camera manager carries out the flights as tweens
 * towards anchors held in StartSceneSettings. The chain runs on fixed delays and not on the ends
 * of the tweens, so a longer flight needs a longer wait in StartScene. The bus game has its own
 * branch, without a walk.
 */
#include "opening/director.h"

#include "opening/outfit.h"
#include "opening/panels/panel_hub.h"
#include "opening/walk_to_car.h"
#include "platform/core.h"
#include "platform/render/camera.h"
#include "services/ads.h"
#include "services/statistics/pro_analytics.h"
#include "world/quality.h"

namespace kerb {
namespace {

bool IsBusApplication() { return Settings2023::GetGameName() == GameName::Bus_1; }

}  // namespace

// The array starts at slot 1, hence the minus one: element 1 gives the top's view and element 11
// the headphones'. An element of 0 wraps to a huge index, for which at() throws, as it does for
// one past 11. The result refers to the field itself, so a caller can also replace the anchor.
Ref<Object>& StartSceneSettings::ElementCamera(PlayerCustomise::Element e) {
    const std::array views{
        &_topOutfitCameraPosition,     &_topBottomCameraPosition,        &_topShoesCameraPosition,
        &_topHairCameraPosition,       &_topBeardCameraPosition,         &_topHatCameraPosition,
        &_topGlassesCameraPosition,    &_topWatchCameraPosition,         &_topHandItemsCameraPosition,
        &_topHandItemsRCameraPosition, &_topHeadphoneItemsCameraPosition};
    return *views.at(static_cast<size_t>(e) - 1);
}

Ref<Object> StartSceneSettings::CarSelectCamera(GameName game) const {
    switch (game) {
        case GameName::Taxi_1: return _carSelectTaxiCameraPosition;
        case GameName::Taxi_2: return _carSelectTaxi2CameraPosition;
        case GameName::Bus_1: return _carSelectBusCameraPosition;
        default: return nullptr;
    }
}

// Without an anchor for the game, the position falls back to kZero and the rotation, below, to
// kNoRotation.
Vec3 StartSceneSettings::CarSelectCameraPosition(GameName game) const {
    const Ref<Object> anchor = CarSelectCamera(game);
    return anchor ? anchor->Position() : kZero;
}

Quat StartSceneSettings::CarSelectCameraRotation(GameName game) const {
    const Ref<Object> anchor = CarSelectCamera(game);
    return anchor ? anchor->Rotation() : kNoRotation;
}

// The camera is placed before it is turned, because LookAt depends on where it stands.
void StartSceneCameraManager::OnStart() {
    _carCamera->object->SetActive(false);
    _camera->object->SetPosition(_settings->OutfitCameraPosition());
    _camera->object->LookAt(_lookAtPoint->Position());
}

void StartSceneCameraManager::MoveDriiverCameraToPosition(Vec3 target) {
    TweenPosition(_camera->object, target, _settings->moveToOutfitElementDuration)
        .Delay(_settings->moveToOutfitElementDelay);
}

// Both tweens share one duration and delay, so the turn ends together with the move.
void StartSceneCameraManager::MoveDriiverCameraToPosition(Vec3 target, Quat targetRotation) {
    MoveDriiverCameraToPosition(target);
    TweenRotation(_camera->object, targetRotation, _settings->moveToOutfitElementDuration)
        .Delay(_settings->moveToOutfitElementDelay);
}

void StartSceneCameraManager::GoToCarSelectPosition() {
    const GameName game = Settings2023::GetGameName();
    const float seconds = _settings->MoveToCarSelectDuration();
    TweenPosition(_camera->object, _settings->CarSelectCameraPosition(game), seconds)
        .Delay(_settings->MoveToCarSelectDelay())
        .Then(this, &StartSceneCameraManager::OnGoToCarSelectPositionComplete);
    TweenRotation(_camera->object, _settings->CarSelectCameraRotation(game), seconds)
        .Delay(_settings->MoveToCarSelectDelay());
    Zoom(_settings->CarCameraFieldOfView(game), seconds);
}

// The car camera serves as the target even while it is inactive. Position, rotation and field of
// view take the same time, so by the end both cameras show the same view and switching between
// them makes no visible jump.
void StartSceneCameraManager::FlyToCarCamera(float seconds, bool turnOnCarCamera) {
    TweenPosition(_camera->object, _carCamera->object->Position(), seconds)
        .Then(this, [this, turnOnCarCamera] {
            if (turnOnCarCamera) TurnOnCarCamera();
        });
    TweenRotation(_camera->object, _carCamera->object->Rotation(), seconds);
    Zoom(_carCamera->fieldOfView, seconds);
}

// The tween starts from the present field of view, whatever an earlier zoom left there.
void StartSceneCameraManager::Zoom(float fieldOfView, float seconds) {
    TweenValue(_camera, _camera->fieldOfView, fieldOfView, seconds,
               [camera = _camera](float value) { camera->fieldOfView = value; });
}

void StartSceneCameraManager::TurnOnCarCamera() {
    _camera->object->SetActive(false);
    _carCamera->object->SetActive(true);
}

void StartSceneCameraManager::TurnOffAllCamera() {
    _camera->object->SetActive(false);
    _carCamera->object->SetActive(false);
}

void StartScene::OnStart() {
    ShowPlayerGender();
    Ridu2017CameraCullDistanceManager::GetOutCamera()->SetActive(false);
}

void StartScene::ShowGender() { _ui->ShowGenderPanel(); }

// The preference is set first, as ShowPlayerGender reads the gender back from it.
void StartScene::ChooseGender(bool isMale) {
    _playerCustomise->prefs->SetIsMale(isMale);
    ShowPlayerGender();
}

// The male model is drawn at 0.9 of the world scale, the other at full scale. SetPlayer has to
// follow CreatePlayer, so that the dressing works on the new model and not on the one it replaced.
void StartScene::ShowPlayerGender() {
    const bool isMale = _playerCustomise->prefs->IsMale();
    _playerManager->CreatePlayer(isMale, object, _settings->PlayerPosition(), _settings->PlayerRotation(),
                                 _settings->WorldScale() * (isMale ? 0.9f : 1));
    _playerCustomise->SetPlayer(_playerManager->Player());
}

// The bus game only waits 5 seconds. In the others the walk starts at once and the camera leaves 2
// seconds later, whether or not the driver has arrived; the end of the walk removes the driver.
void StartScene::GoToCar() {
    if (IsBusApplication()) {
        After(5, &StartScene::GoToCarSelectCameraPosition);
        return;
    }
    Log("Go to car");
    _taxi->GoToCar([self = Ref(this)] { self->TaxiGoToCarComplete(); });
    After(2, &StartScene::GoToCarSelectCameraPosition);
}

// With no walk to end, the bus branch removes the driver itself. Its flight takes 2 seconds and
// the choice opens after 2.5, which is 7.5 seconds after GoToCar. In the other games the choice
// opens 2 + 4.75 = 6.75 seconds after it.
void StartScene::GoToCarSelectCameraPosition() {
    if (IsBusApplication()) {
        _playerManager->DestroyPlayer();
        _cameraManager->MovePlayerCameraToCarCamera(false);
        After(2.5f, &StartScene::ShowCarSelect);
    } else {
        _cameraManager->GoToCarSelectPosition();
        After(4.75f, &StartScene::ShowCarSelect);
    }
}

void StartScene::ShowCarSelect() { Outfit::ShowCarSelect(); }

// The count is part of the event's name, so three unlocks send
// "PlayerCustomise:DisplayAdsCount_3".
void StartScene::SendStats() {
    ProAnalytics::SendEvent(fmt::format("PlayerCustomise:DisplayAdsCount_{}", _unlockElementAdCounter));
}

}  // namespace kerb
