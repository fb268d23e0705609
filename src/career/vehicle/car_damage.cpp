/*
 * Carries a crash from the physics contact to its results: lost condition, a fare penalty, a
 * camera shake, a bang and an angry client. The collider decides which contacts count, and the
 * detector grades their force by remote settings. The manager does not hear of crashes; it watches
 * the stored condition at each step and starts or ends the smoke by it.
 */
#include "career/vehicle/car_damage.h"

#include "career/dispatch/bus_routes.h"
#include "career/jobs/fare.h"
#include "career/state/car_settings.h"
#include "career/state/edition.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/state/remote_settings.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/drift_camera.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "shared/layers.h"

namespace kerb {
namespace {

constexpr float kHardEnoughForTheBusScore = 5;
constexpr float kWornOut = 33;
constexpr int kWarmUpSteps = 250;
constexpr float kSecondsBetweenCoughs = 5;

}  // namespace

// Leaves out `isFirst` and the blinking state, which belong to the new body. The references must
// be in place before OnStart(), which already uses `emoticon2d`.
void Ridu2017CarCollider::TakeOver(const Ridu2017CarCollider& old) {
    audioSource = old.audioSource;
    cameraOut = old.cameraOut;
    vc = old.vc;
    emoticonPrefab = old.emoticonPrefab;
    emoticonPosition = old.emoticonPosition;
    emoticon2d = old.emoticon2d;
}

void Ridu2017CarCollider::OnStart() { emoticon2d->SetActive(false); }

void Ridu2017CarCollider::OnCollisionEnter(const Collision& collision) {
    const float force = Length(collision.relativeVelocity);
    Log("collision.relativeVelocity.magnitude {}", force);
    // The exchange comes first in the test, so the free contact is used up even when it happens in
    // the water.
    if (std::exchange(isFirst, false) || Ridu2017CarSettings::carStatus == CarStatus::Water) return;

    const Object& other = *collision.object;
    Log("collision.gameObject.name {}  layer  {}", other.name, other.Layer());
    const bool isHarmless = other.Layer() == kLayerHarmless;
    // The two named walls cost no condition, yet hitting them still shakes the camera, plays the
    // bang and angers the client.
    if (!isHarmless && other.name != "Block Wall" && other.name != "Invisible Wall") {
        Ridu2017CarDestroyDetector::Collision(force);
    }
    // Of the harmless things, only those whose parent is tagged "Car" go on to the shake and the
    // bang.
    if (isHarmless && !(other.Parent() && other.Parent()->tag == "Car")) return;

    cameraOut->Shake(force);
    if (force > kHardEnoughForTheBusScore && IsBusEdition()) {
        Ridu2017BusRouteManager::AddCollisionStat();
    }
    if (!Ridu2017GameplayMenager::carIsEmpty && Ridu2017GameSwitch::GameIsEngineV2()) AngerClient();
    audioSource->PlayIfSilent();
}

void Ridu2017CarCollider::AngerClient() {
    if (Ridu2017CameraMenager::CameraInside()) return ShowAngryFace();
    // One face over the car is enough, so further crashes add none while it is there.
    if (emoticon) return;
    emoticon = Copy(emoticonPrefab, emoticonPosition->Parent());
    emoticon->SetLocalPosition(emoticonPosition->LocalPosition());
    emoticon->SetLocalEuler(emoticonPosition->LocalEuler());
}

void Ridu2017CarCollider::ShowAngryFace() {
    // A crash during the blinking does not restart the count, so repeated hits cannot prolong it.
    if (!std::exchange(emoticonVisible, true)) emoticonVisibleCounter = 0;
}

void Ridu2017CarCollider::OnStep() {
    if (!emoticonVisible) return;
    // Toggles at counts 1, 21, 41, 61 and 81. That is an odd number, so a face that began hidden
    // is showing at the end and has to be hidden below.
    if (emoticonVisibleCounter % 20 == 1) emoticon2d->SetActive(!emoticon2d->IsActiveSelf());
    if (++emoticonVisibleCounter < kBlinkSteps) return;
    emoticonVisibleCounter = 0;
    emoticonVisible = false;
    emoticon2d->SetActive(false);
}

void Ridu2017CarDestroyDetector::Collision(float power) {
    if (!Ridu2017GameSwitch::GameIsEngineV2()) return;
    Log("Ridu2017CarDestroyDetector Collision Power: {}", power);
    using Remote = Ridu2017RemoteSettings;
    // The limits themselves belong to the milder grade: exactly 55 is still Mid and exactly 25 is
    // Min.
    const float share = power > 55   ? Remote::CarDestroyMax
                        : power > 25 ? Remote::CarDestroyMid
                                     : Remote::CarDestroyMin;
    // The share is of the full condition, not of what is left, so equal crashes cost equal
    // amounts: a share of 0.1 takes 10 from a car with a maximum of 100 each time.
    const float damage = Ridu2017CarSettings::GetMaxCondition() * share;
    Ridu2017CarSettings::SetCondition(Ridu2017CarSettings::GetCondition() - damage);
    Log("SetCondition {}  :  {}", Ridu2017CarSettings::GetCondition(), damage);

    using enum CollisionPenelityType;
    // The penalty is graded by the share picked above, so with three different shares a power of
    // 30 gives Mid and Normal.
    Ridu2017Fare::CollisionPenelity(share == Remote::CarDestroyMin   ? Mini
                                    : share == Remote::CarDestroyMid ? Normal
                                                                     : Big);
}

void Ridu2017CarDestroyManager::OnStart() { lastTime = Time::Now(); }

void Ridu2017CarDestroyManager::OnStep() {
    // Capped at the limit, so the count cannot overflow however long the scene runs. Until it is
    // reached, the condition is not looked at.
    steps = std::min(steps + 1, kWarmUpSteps);
    if (steps < kWarmUpSteps) return;
    const bool wasActive = std::exchange(isActive, Ridu2017CarSettings::GetCondition() <= kWornOut);
    // Acts only on the step when the condition rises above the limit again, as after a repair. The
    // smoke itself starts with a cough, not with `isActive`.
    if (wasActive && !isActive) smokeEmiter->SetEmitting(false);
    if (isActive && Time::Now() - lastTime >= kSecondsBetweenCoughs) Cough();
}

void Ridu2017CarDestroyManager::Cough() {
    lastTime = Time::Now();
    TweenShake(carBody, 3, {.strength = 0.07f, .vibrato = 10, .randomness = 90});
    Ridu2017SoundManager::PlayCarEngineFailure();
    smokeEmiter->SetEmitting(true);
}

}  // namespace kerb
