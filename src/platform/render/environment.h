#pragma once

#include "platform/math/color.h"

namespace kerb {

struct Sky {
    Color zenith = Rgb(0x3F8FE8);
    Color horizon = Rgb(0xCFE6F7);  ///< also the colour of the haze
    Color cloud = kWhite;
    float cloudCover = 0.4f;  ///< 0 is clear; from 0.6 to 1 the sky turns grey and the sun fades
    /// At 0.5 the colours show as given. Toward 0 the sky, the haze and their reflections sink to a night
    /// blue.
    float exposure = 0.5f;
};

/// The light and air of the running scene. The defaults are a fine day; the sun is a Light.
struct Environment {
    Sky sky;

    Color ambientSky = Rgb(0xB8C9E2);     ///< the light on what faces up
    Color ambientGround = Rgb(0xB0A89C);  ///< and on what faces down
    float ambientIntensity = 1;

    /// Haze begins at `hazeStart` and hides everything at `hazeEnd`. It also hides the camera's far clip,
    /// unless the scene has distant scenery to show beyond it.
    bool hasHaze = true;
    float hazeStart = 50;
    float hazeEnd = 1900;

    /// 0 by day, 1 at night: fades the sun to moonlight, lights windows, lamp pools and night-only flares.
    float night = 0;
    bool hasNights = false;  ///< whether night will fall, so that its shaders are made ready in advance
};

/// Every scene that is loaded by itself starts with the defaults.
Environment& SceneEnvironment();

/// What a quality level may trade for speed. It outlasts scenes.
struct RenderQuality {
    bool hasShadows = true;
    float shadowDistance = 60;  ///< moving things further from the camera cast no shadow
    bool hasSmoothEdges = true;
    float detailDistanceScale = 1;  ///< multiplies the near and far distances of mesh renderers
    bool leavesOutHidden = true;    ///< draws no scene where the interface hides it wholly
};

RenderQuality& Graphics();

}  // namespace kerb
