/*
 * Drives small independent props from timers, tweens and triggers; the blinking flare counts fixed
 * steps, and the sign's two tweens keep starting each other.
 */
#include "world/props.h"

#include "platform/core.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"

namespace kerb {

void Ridu2017LightBlink::OnStart() { flare = object->Get<Flare>(); }

void Ridu2017LightBlink::OnStep() {
    time += Time::kStep;
    if (time <= blinkDelay) return;
    // The excess over `blinkDelay` is dropped, so each interval is a whole number of steps and
    // slightly longer than the delay.
    time = 0;
    Change();
}

void Ridu2017LightBlink::Change() { flare->SetEnabled(!flare->IsEnabled()); }

void Ridu2017LightBlink::Reset() {
    time = 0;
    flare =
        object->Get<Flare>();  // Hazard lights are reset as they are switched on, before they have started.
    flare->SetEnabled(true);
}

void Ridu2017Lod::OnStart() {
    if (lod0) lod0->SetActive(true);
    city->SetActive(true);
}

void Ridu2017WorkshopStand::StartAnimate() {
    TweenLocalRotation(screw, left, 1)
        .Delay(0.2f)
        .Ease(Ease::OutQuad)
        .Then(this, &Ridu2017WorkshopStand::SwingBack);
}

void Ridu2017WorkshopStand::SwingBack() {
    // One full rock takes 2.7 seconds: 0.2 waiting and 1 turning left, then 0.5 waiting and 1
    // turning right. Each end starts the other half, so it never stops by itself.
    TweenLocalRotation(screw, right, 1).Delay(0.5f).Then(this, &Ridu2017WorkshopStand::StartAnimate);
}

void Detector::OnStart() { collider = object->Add<Collider>(Collider::Box{}, Collider::kTrigger); }

void Detector::OnTriggerEnter(Collider& other) { Log("collision {}", other.object->name); }

void CarDetector::OnStart() {
    frontLeft = object->AddChild("Front left detector");
    frontLeft->SetLocalScale(Vec3{0.05f});
    frontLeft->Add<Detector>();
}

}  // namespace kerb
