// Small behaviours of street furniture.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class Flare;

/// A lamp that the day clock switches.
class Ridu2017StreetLamp : public Component {
public:
    Ref<Object> spark;  ///< its light

    void TurnOn() { spark->SetActive(true); }
    void TurnOff() { spark->SetActive(false); }
};

class Ridu2017StreetPoint : public Component {
public:
    std::vector<Ref<Object>> nextPoints;
};

/// Switches the flare on its object on and off.
class Ridu2017LightBlink : public Component {
public:
    float time = 0;           ///< seconds since the last change
    float blinkDelay = 0.5f;  ///< seconds between changes
    Ref<Flare> flare;

    void Change();
    /// Begins anew, lit.
    void Reset();

private:
    void OnStart() override;
    void OnStep() override;
};

/// Shows the finest version of a piece of scenery.
class Ridu2017Lod : public Component {
public:
    Ref<Object> lod0, lod1, lod2, lod3;
    Ref<Object> city;

private:
    void OnStart() override;
};

/// A garage's sign, whose spanner rocks to and fro.
class Ridu2017WorkshopStand : public Component {
public:
    Ref<Object> screw;
    Vec3 left;  ///< local Euler angles
    Vec3 right;

    void StartAnimate();

private:
    void OnStart() override { StartAnimate(); }

    void SwingBack();
};

/// For trying contacts out: a trigger that logs what enters it.
class Detector : public Component {
public:
    Ref<Collider> collider;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Gives a car a tiny Detector.
class CarDetector : public Component {
public:
    Ref<Object> frontLeft;

private:
    void OnStart() override;
};

}  // namespace kerb
