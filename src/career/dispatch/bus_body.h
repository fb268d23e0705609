// What every bus model carries to stage a stop: its doors and display, its camera points and its sounds.
#pragma once

#include <array>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace kerb {

class AudioSource;
class Ridu2017BusRouteManager;
class Ridu2017BusV1Gameplay;
class Ridu2017CarBusPassangerAnimator;

class Ridu2017CarBusAudio : public Component {
public:
    Ref<AudioSource> openCloseDoorAudioClip;
    Ref<AudioSource> doorBeepAudioClip;

    void PlayOpenCloseDoor();
    void PlayDoorBeep();
};

/// Moves the two holders of the chase camera between the garage view, the driving view and the view of the
/// doors.
class Ridu2017CarBusCamera : public Component {
public:
    /// "Camera Position" and "Camera Target" among the grandparent's children. A bus on show has none.
    Ref<Object> cameraPosition, cameraTarget;
    Ref<Object> cameraNormalPoint, cameraNormalTargetPoint;
    Ref<Object> cameraStartPosition, cameraStartTarget;
    Ref<Object> cameraStopPosition, cameraStopTarget;

    void SetCameraStartPosition(bool fast) { MoveTo(*cameraStartPosition, *cameraStartTarget, fast ? 0 : 1); }
    void SetCameraGamePlayPosition() { SetCameraNormalPosition(); }
    void SetCameraNormalPosition() { MoveTo(*cameraNormalPoint, *cameraNormalTargetPoint, 1); }
    void SetCameraStopPosition() { MoveTo(*cameraStopPosition, *cameraStopTarget, 1); }

private:
    void OnStart() override;
    void MoveTo(const Object& position, const Object& target, float seconds);
};

/// Works the three door leaves, which first swing out and then slide, and starts the passengers.
class Ridu2017CarBusAnimator : public Component {
public:
    /// Point 3 is outside the front door and point 2 inside it.
    std::vector<Ref<Object>> frontDoorRoutePoints;
    /// Point 0 is inside the back door and point 1 the kerb; 2 and 3 lead away.
    std::vector<Ref<Object>> backDoorRoutePoints;
    Ref<Object> frontDoor, backDoorLeft, backDoorRight;

    // In seconds; each second delay counts from the end of the first.
    float openStep1Duration = 0.3f, openStep2Duration = 0.6f, openStep1Delay = 0, openStep2Delay = 0.3f;
    float closeStep1Duration = 0.6f, closeStep2Duration = 0.3f, closeStep1Delay = 0, closeStep2Delay = 0.6f;

    // Shut, half open and open. Steps 2 and 3 are given as offsets, and become local positions at the start.
    Vec3 frontDoorStep1Postion, frontDoorStep2Postion, frontDoorStep3Postion;
    Vec3 backDoorLeftStep1Postion, backDoorLeftStep2Postion, backDoorLeftStep3Postion;
    Vec3 backDoorRightStep1Postion, backDoorRightStep2Postion, backDoorRightStep3Postion;

    float openDoorDelay = 1;           ///< from the beep to the door's sound
    float openDoorAnimationDelay = 1;  ///< and to its movement
    MaterialPtr displayMaterial;       ///< a blank row and three route numbers, one above the other

    Ref<Ridu2017CarBusPassangerAnimator> frontPassanger, backPassanger;
    Ref<Ridu2017CarBusCamera> busCamera;
    Ref<Ridu2017CarBusAudio> busAudio;
    Ref<Ridu2017BusV1Gameplay> gameplay;
    Ref<Ridu2017BusRouteManager> routeManager;

    void StartOpenDoorAnimation();
    void OpenDoor();
    void OpenDoorAnimation();
    void CloseDoor();
    void CloseDoorAnimation();

    void EnabledNumberDisplay();
    void DisableNumberDisplay();

    /// With `fastKill` nobody really gets on, or off.
    void SetFrontClientObject(Ref<Object> client, bool fastKill);
    void SetBackClientObject(Ref<Object> client, bool fastKill);
    void SetBackClientTargetPosition(Vec3 position);
    void FrontPassangerGoToBus();
    void BackPassangerGoToBus();
    /// Whether the waiting passenger keeps facing the door.
    void TurnOnBusTracking();
    void TurnOffBusTracking();

    void SetCameraNormalPosition() { busCamera->SetCameraNormalPosition(); }
    void SetCameraStopPosition() { busCamera->SetCameraStopPosition(); }
    void PlayOpenCloseDoor() { busAudio->PlayOpenCloseDoor(); }
    void PlayDoorBeep() { busAudio->PlayDoorBeep(); }

private:
    struct Leaf {
        Ref<Object> door;
        Vec3& shut;
        Vec3& halfOpen;
        Vec3& open;
    };

    void OnCreate() override;
    void OnStart() override;
    std::array<Leaf, 3> Leaves();
    void Announce(void (Ridu2017CarBusAnimator::*movement)());
    Ref<Ridu2017CarBusPassangerAnimator> TakeOver(Object& figure, bool fastKill) const;
};

}  // namespace kerb
