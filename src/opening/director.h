// Leads from the steering choice to the garage: the dressing, the walk into the car and the camera's flight.
#pragma once

#include "opening/avatar.h"
#include "opening/player_manager.h"
#include "shared/enums.h"

namespace kerb {

// Only Refs to these are named in this header, so declarations are enough here.
class Camera;
class StartSceneTaxi;
class StartSceneUI;

/// The places and times of the opening. An anchor is read when it is needed, so it may move.
class StartSceneSettings : public Component {
public:
    // Gives a new driver model its position and rotation. It must be set, as the getters use it
    // unchecked.
    Ref<Object> _playerPosition;
    // These three may be left empty, in which case the camera is sent to kZero with kNoRotation.
    Ref<Object> _carSelectBusCameraPosition;
    Ref<Object> _carSelectTaxiCameraPosition;
    Ref<Object> _carSelectTaxi2CameraPosition;
    float _carSelectTaxi2CameraFieldOfView = 60;
    // StartScene opens the car choice 4.75 seconds after this move is ordered. Delay and duration
    // together, 0 + 2 by default, should stay below that, or the choice appears while the camera
    // is still moving.
    float _moveToCarSelectDuration = 2;  ///< seconds, as are the other times
    float _moveToCarSelectDelay = 0;
    // ShowPlayerGender multiplies this by 0.9 for the male model.
    Vec3 _worldScale = kOne;
    // Used for the position and the rotation alike when the camera moves to a slot's view.
    float moveToOutfitElementDuration = 1;
    float moveToOutfitElementDelay = 0;
    // At the start only its position is used, since the camera is then turned to _lookAtPoint.
    Ref<Object> _OutfitPlayerCameraPosition;  ///< the view of the whole driver
    /// The view of each slot, from the top to the headphones.
    Ref<Object> _topOutfitCameraPosition, _topBottomCameraPosition, _topShoesCameraPosition,
        _topHairCameraPosition, _topBeardCameraPosition, _topHatCameraPosition, _topGlassesCameraPosition,
        _topWatchCameraPosition, _topHandItemsCameraPosition, _topHandItemsRCameraPosition,
        _topHeadphoneItemsCameraPosition;
    Vec3 _normalPlayerRotation = kZero;
    Vec3 _rightHandPlayerRotation = kZero;

    Vec3 PlayerPosition() const { return _playerPosition->Position(); }
    Quat PlayerRotation() const { return _playerPosition->Rotation(); }
    Vec3 WorldScale() const { return _worldScale; }
    Vec3 NormalPlayerRotation() const { return _normalPlayerRotation; }
    Vec3 RightHandPlayerRotation() const { return _rightHandPlayerRotation; }
    Vec3 OutfitCameraPosition() const { return _OutfitPlayerCameraPosition->Position(); }
    Quat OutfitCameraRotation() const { return _OutfitPlayerCameraPosition->Rotation(); }

    /// The field that holds the view of a slot.
    Ref<Object>& ElementCamera(PlayerCustomise::Element e);
    // The getters from here to the headphones' read the same fields as ElementCamera. Each needs
    // its anchor to be set.
    Vec3 TopOutfitCameraPosition() const { return _topOutfitCameraPosition->Position(); }
    Quat TopOutfitCameraRotation() const { return _topOutfitCameraPosition->Rotation(); }
    Vec3 BottomOutfitCameraPosition() const { return _topBottomCameraPosition->Position(); }
    Quat BottomOutfitCameraRotation() const { return _topBottomCameraPosition->Rotation(); }
    Vec3 ShoesOutfitCameraPosition() const { return _topShoesCameraPosition->Position(); }
    Quat ShoesOutfitCameraRotation() const { return _topShoesCameraPosition->Rotation(); }
    Vec3 HairOutfitCameraPosition() const { return _topHairCameraPosition->Position(); }
    Quat HairOutfitCameraRotation() const { return _topHairCameraPosition->Rotation(); }
    Vec3 BeardOutfitCameraPosition() const { return _topBeardCameraPosition->Position(); }
    Quat BeardOutfitCameraRotation() const { return _topBeardCameraPosition->Rotation(); }
    Vec3 HatOutfitCameraPosition() const { return _topHatCameraPosition->Position(); }
    Quat HatOutfitCameraRotation() const { return _topHatCameraPosition->Rotation(); }
    Vec3 GlassesOutfitCameraPosition() const { return _topGlassesCameraPosition->Position(); }
    Quat GlassesOutfitCameraRotation() const { return _topGlassesCameraPosition->Rotation(); }
    Vec3 WatchOutfitCameraPosition() const { return _topWatchCameraPosition->Position(); }
    Quat WatchOutfitCameraRotation() const { return _topWatchCameraPosition->Rotation(); }
    Vec3 HandItemsCameraPosition() const { return _topHandItemsCameraPosition->Position(); }
    Quat HandItemsCameraRotation() const { return _topHandItemsCameraPosition->Rotation(); }
    Vec3 HandItemsRCameraPosition() const { return _topHandItemsRCameraPosition->Position(); }
    Quat HandItemsRCameraRotation() const { return _topHandItemsRCameraPosition->Rotation(); }
    Vec3 HeadphoneItemsCameraPosition() const { return _topHeadphoneItemsCameraPosition->Position(); }
    Quat HeadphoneItemsCameraRotation() const { return _topHeadphoneItemsCameraPosition->Rotation(); }

    float MoveToCarSelectDuration() const { return _moveToCarSelectDuration; }
    float MoveToCarSelectDelay() const { return _moveToCarSelectDelay; }
    Vec3 CarSelectCameraPosition(GameName game) const;
    Quat CarSelectCameraRotation(GameName game) const;
    // The game makes no difference: one field of view serves them all.
    float CarCameraFieldOfView(GameName /*game*/) const { return _carSelectTaxi2CameraFieldOfView; }

private:
    // Gives null for a game other than Taxi_1, Taxi_2 and Bus_1, which the two public getters turn
    // into their fallbacks.
    Ref<Object> CarSelectCamera(GameName game) const;
};

/// Moves the camera that shows the driver.
class StartSceneCameraManager : public Component {
public:
    Ref<StartSceneSettings> _settings;
    // Shows the driver and makes the flights. It is switched off when the car camera takes over.
    Ref<Camera> _camera;
    // Switched off at the start. Its position, rotation and field of view are where FlyToCarCamera
    // ends.
    Ref<Camera> _carCamera;
    // Read once, in OnStart, to aim the camera.
    Ref<Object> _lookAtPoint;

    // Leaves the rotation alone; the overload below turns the camera as well. Both only start the
    // tweens and return at once.
    void MoveDriiverCameraToPosition(Vec3 target);
    void MoveDriiverCameraToPosition(Vec3 target, Quat targetRotation);
    void GoToCarSelectPosition();
    // Nothing hangs on the end of this flight, because StartScene moves on by its own timer.
    void OnGoToCarSelectPositionComplete() {}
    // The bus branch of StartScene waits 2.5 seconds for this flight of 2, so the two numbers
    // belong together.
    void MovePlayerCameraToCarCamera(bool turnOnCarCamera) { FlyToCarCamera(2, turnOnCarCamera); }
    // Ends at the car camera's place with the driver's camera still active.
    void MovePlayerCameraToCarCameraTaxi() { FlyToCarCamera(3, false); }
    void TurnOnCarCamera();
    // Leaves neither of the two cameras active until one is switched on again.
    void TurnOffAllCamera();

private:
    void OnStart() override;
    // The switch to the car camera, if asked for, comes when the position tween ends.
    void FlyToCarCamera(float seconds, bool turnOnCarCamera);
    void Zoom(float fieldOfView, float seconds);
};

// Joins the panels, the driver model, the taxi and the cameras. OnStart already builds a model, so
// _playerManager, _playerCustomise and _settings must be set by then.
class StartScene : public Component {
public:
    Ref<PlayerManager> _playerManager;
    Ref<PlayerCustomise> _playerCustomise;
    Ref<StartSceneUI> _ui;
    Ref<StartSceneSettings> _settings;
    // Used only when the game is not the bus one.
    Ref<StartSceneTaxi> _taxi;
    Ref<StartSceneCameraManager> _cameraManager;

    void ShowHud() { ShowGender(); }
    void ShowGender();
    void ShowMale() { ChooseGender(true); }
    void ShowFamale() { ChooseGender(false); }
    /// Replaces the driver model with one of the current gender.
    void ShowPlayerGender();

    /// Ends the dressing. The hand-over that follows does not wait for the walk.
    void GoToCar();
    // The second stage, reached by the timer that GoToCar sets. It starts the flight and the timer
    // for ShowCarSelect.
    void GoToCarSelectCameraPosition();
    // Passed to the taxi as the callback of the walk, so the driver stays visible until the walk
    // reports its end.
    void TaxiGoToCarComplete() { _playerManager->DestroyPlayer(); }
    void ShowCarSelect();

    static void ElementUnlocked() { ++_unlockElementAdCounter; }
    static void SendStats();
    // True for a count of 0 or 1, false from the second unlocked element on.
    static bool DisplayStartAd() { return _unlockElementAdCounter < 2; }

private:
    // Static, so it is shared by all StartScene objects and outlives each of them. It starts from
    // 0 with each run of the program.
    static inline int _unlockElementAdCounter = 0;

    void OnStart() override;
    void ChooseGender(bool isMale);
};

}  // namespace kerb
