/*
 * Shows each rear lamp as lit, dark or broken, following the pedals and gear of the player's car
 * at every frame. A trigger around a lamp reports the first touch to the lights component, which
 * marks the lamp broken; from then on Show() ignores requests to light it. When the car is
 * rebuilt, TakeLamps() swaps in the new model's objects and joins its triggers to this component.
 */
#include "career/vehicle/car_lights.h"

#include "career/vehicle/car_prefab.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"

namespace kerb {

void Ridu2017CarLights::Lamp::Show(bool isLit) const {
    if (crash) crash->SetActive(isBroken);
    if (off) off->SetActive(!isBroken && !isLit);
    if (on) on->SetActive(!isBroken && isLit);
}

void Ridu2017CarLights::TakeLamps(const Ridu2017CarPrefabLights& model) {
    const auto take = [](Lamp& lamp, Ref<Object> crash, Ref<Object> off, Ref<Object> on) {
        for (const Ref<Object>& old : {lamp.crash, lamp.off, lamp.on}) Destroy(old);
        // Only the objects are replaced; the broken state is carried over from the old lamp.
        lamp = {crash, off, on, lamp.isBroken};
    };
    const auto& tail = model.tailLights;
    const auto& trunk = model.trunkLights;
    // The indices must follow the order of CarLightType, as LampOf() and BrokeLight() turn the
    // type straight into an index.
    take(lamps[0], tail.tailLightBrakeL_CRASH, tail.tailLightBrakeL_OFF, tail.tailLightBrakeL_ON);
    take(lamps[1], tail.tailLightBrakeR_CRASH, tail.tailLightBrakeR_OFF, tail.tailLightBrakeR_ON);
    take(lamps[2], trunk.trunkLightBrakeL_CRASH, trunk.trunkLightBrakeL_OFF, trunk.trunkLightBrakeL_ON);
    take(lamps[3], trunk.trunkLightBrakeR_CRASH, trunk.trunkLightBrakeR_OFF, trunk.trunkLightBrakeR_ON);
    take(lamps[4], trunk.trunkLightRevL_CRASH, trunk.trunkLightRevL_OFF, trunk.trunkLightRevL_ON);
    take(lamps[5], trunk.trunkLightRevR_CRASH, trunk.trunkLightRevR_OFF, trunk.trunkLightRevR_ON);
    take(topLight, nullptr, model.lights.topLightOFF, model.lights.topLightON);
    take(thirdLight, nullptr, model.lights.thirdLightOFF, model.lights.thirdLightON);

    for (const Ref<Ridu2017CarLight>& trigger : model.object->GetAllInChildren<Ridu2017CarLight>()) {
        trigger->object->SetLayer(kLayerCarLamp);
        trigger->carLights = this;
        // Without this, touching a lamp that was broken on the previous car would play the glass
        // sound again.
        trigger->isBroken = LampOf(trigger->type).isBroken;
    }
}

void Ridu2017CarLights::OnFrame() {
    // Worked out anew each frame, so what BreakOn() or BackON() shows lasts only until the next
    // update. Negative `accel` counts as braking only from a speed of 1 upwards.
    ShowBrakeLamps(car->brake || (car->accel < 0 && car->speed >= 1));
    ShowReverseLamps(car->speed >= 5 && car->currentGear == 0);
}

void Ridu2017CarLights::BreakOFF() {
    ShowBrakeLamps(false);
    ShowReverseLamps(false);
}

void Ridu2017CarLights::ShowBrakeLamps(bool isLit) const {
    using enum CarLightType;
    for (const auto type : {TailLightBrakeL, TailLightBrakeR, TrunkLightBrakeL, TrunkLightBrakeR}) {
        LampOf(type).Show(isLit);
    }
    thirdLight.Show(isLit);
}

void Ridu2017CarLights::ShowReverseLamps(bool isLit) const {
    LampOf(CarLightType::TrunkLightRevL).Show(isLit);
    LampOf(CarLightType::TrunkLightRevR).Show(isLit);
}

void Ridu2017CarLights::BrokeLight(CarLightType type) {
    crashGlassAudio->PlayIfSilent();
    Lamp& lamp = lamps[static_cast<size_t>(type)];
    lamp.isBroken = true;
    // Brings up the crash object at once; the argument makes no difference for a broken lamp.
    lamp.Show(false);
}

// The mesh is removed, so the trigger is not drawn during play.
void Ridu2017CarLight::OnStart() { Destroy(object->Get<MeshRenderer>()); }

void Ridu2017CarLight::OnTriggerEnter(Collider& /*other*/) {
    // `carLights` is tested first, so a touch before the model belongs to the player's car does
    // not use up the trigger.
    if (carLights && !std::exchange(isBroken, true)) carLights->BrokeLight(type);
}

void Ridu2017CarLensFlare::OnFrame() {
    if (cameraTransform) object->SetRotation(cameraTransform->Rotation());
}

}  // namespace kerb
