#pragma once

#include <array>

#include "platform/scene/object.h"

namespace kerb {

class AudioSource;
class Ridu2017CarPrefabLights;
class VehicleControl;

/// The lamps that can be broken.
enum class CarLightType {
    TailLightBrakeL,
    TailLightBrakeR,
    TrunkLightBrakeL,
    TrunkLightBrakeR,
    TrunkLightRevL,
    TrunkLightRevR
};

/// Switches the player car's rear lamps and its roof sign. A model may lack any of them. A broken lamp stays
/// broken, on the next car too.
class Ridu2017CarLights : public Component {
public:
    /// A lamp is up to three objects, of which one is shown.
    struct Lamp {
        Ref<Object> crash, off, on;
        bool isBroken = false;

        void Show(bool isLit) const;
    };

    Lamp topLight;    ///< the roof sign
    Lamp thirdLight;  ///< the high brake lamp
    Ref<VehicleControl> car;
    Ref<AudioSource> crashGlassAudio;

    const Lamp& LampOf(CarLightType type) const { return lamps[static_cast<size_t>(type)]; }
    /// Destroys the lamp objects in use and takes those of a new body, with its triggers.
    void TakeLamps(const Ridu2017CarPrefabLights& model);

    void BreakOn() { ShowBrakeLamps(true); }
    /// Darkens the reverse lamps too.
    void BreakOFF();
    void BackON() { ShowReverseLamps(true); }
    void BackOFF() { ShowReverseLamps(false); }
    void TopLightOn() { topLight.Show(true); }
    void TopLightOff() { topLight.Show(false); }
    void BrokeLight(CarLightType type);

private:
    void OnStart() override { BreakOFF(); }
    void OnFrame() override;
    void ShowBrakeLamps(bool isLit) const;
    void ShowReverseLamps(bool isLit) const;

    std::array<Lamp, 6> lamps;
};

/// On a small trigger around a lamp, which breaks when anything enters it.
class Ridu2017CarLight : public Component {
public:
    Ref<Ridu2017CarLights> carLights;  ///< set when the model becomes the player's car
    CarLightType type = CarLightType::TailLightBrakeL;
    bool isBroken = false;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Keeps a sprite facing the way a camera faces.
class Ridu2017CarLensFlare : public Component {
public:
    Ref<Object> cameraTransform;

private:
    void OnFrame() override;
};

}  // namespace kerb
