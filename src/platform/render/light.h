#pragma once

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

enum class LightKind {
    Sun,    ///< shines along the object's +z from infinitely far; any after the first only brighten the scene
    Point,  ///< shines all round
    Spot    ///< shines along the object's +z
};

/// A source of light. Lamps (points and spots) cast no shadows. Those on static objects are cached, so there
/// may be hundreds; of the others, the few nearest to the camera shine.
/// Lamps light scenery only by night (Environment::night).
class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;          ///< where a lamp's light ends
    float spotAngle = 60;      ///< the whole cone, degrees
    float shadowStrength = 1;  ///< of the sun; 0 casts none
    bool hasGlare = true;      ///< of the sun: its disc and glow show in the sky

    Light() = default;
    explicit Light(LightKind lightKind) : kind(lightKind) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A soft glow around a lamp that always faces the camera. All flares together cost one draw.
class Flare : public Component {
public:
    Color color = kWhite;
    float brightness = 1;
    float size = 2;              ///< across, in world units
    bool isDirectional = false;  ///< seen only from in front of the object's +z
    bool isNightOnly = false;    ///< fades in with Environment::night

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerb
