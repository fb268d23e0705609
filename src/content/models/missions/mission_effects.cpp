/*
 * Describes particle effects for missions as plain values; emitters are made elsewhere from the
 * styles answered. Steady effects set a rate, while the blast and the sparks set the rate to 0 and
 * send out one burst. Fields that are not named keep the defaults of ParticleStyle, and those
 * named must stay in the order of its declaration.
 */
#include "content/models/missions/mission_effects.h"

namespace kerb {

// Area, speed, lift and particle size all scale together while the lifetime stays, so a larger
// flame keeps its proportions. Size 3 gives an area of 2.4 by 2.4 and speeds from 1.8 to 3.3.
ParticleStyle FlameStyle(float size) {
    return {.rate = 42,
            .box = Vec3{0.8f, 0.8f, 0.2f} * size,
            .coneAngle = 10,
            .lifetime = {0.6f, 1},
            .speed = {0.6f * size, 1.1f * size},
            .acceleration = kUp * size,
            .size = {size},
            .growth = 0.3f,
            .startColor = Rgb(0xFFC838, 0.95f),
            .endColor = Rgb(0xFF3808, 0.45f)};
}

ParticleStyle FireSmokeStyle() {
    return {.rate = 6,
            .box = {1.5f, 1.5f, 0},
            .coneAngle = 12,
            .lifetime = {3, 4.5f},
            .speed = {3.5f, 5},
            .acceleration = {0.7f, 0, 0.3f},
            .size = {2.5f, 3.5f},
            .growth = 3,
            .startColor = Rgb(0x302C2C, 0.6f),
            .endColor = Rgb(0x808088, 0)};
}

ParticleStyle WaterJetStyle() {
    return {.rate = 110,
            .coneAngle = 1.4f,
            .lifetime = {1.3f, 1.6f},
            .speed = {42, 46},
            .acceleration = kUp * -9.81f,
            .size = {0.4f, 0.6f},
            .growth = 5,
            .stretch = 0.03f,
            .startColor = Rgb(0xDCF2FF, 0.85f),
            .endColor = Rgb(0x9CD4FF, 0.25f)};
}

ParticleStyle ExtinguisherFoamStyle() {
    return {.rate = 60,
            .coneAngle = 9,
            .lifetime = {0.6f, 0.8f},
            .speed = {10, 13},
            .drag = 1.2f,
            .size = {0.3f, 0.5f},
            .growth = 6,
            .startColor = kWhite.WithAlpha(0.9f)};
}

ParticleStyle BlastStyle() {
    return {.rate = 0,
            .burst = 60,
            .duration = 1.5f,
            .coneAngle = 70,
            .lifetime = {0.6f, 1.4f},
            .speed = {6, 22},
            .drag = 2.5f,
            .size = {1.6f, 3.6f},
            .growth = 1.8f,
            .startColor = Rgb(0xFF9A30, 0.8f),
            .endColor = Rgb(0xE02800, 0),
            .blend = Blend::Additive};
}

ParticleStyle SparkStyle() {
    return {.rate = 0,
            .burst = 24,
            .duration = 0.6f,
            .coneAngle = 75,
            .lifetime = {0.25f, 0.55f},
            .speed = {5, 12},
            .acceleration = kUp * -14.0f,
            .size = {0.1f, 0.18f},
            .stretch = 0.04f,
            .startColor = Rgb(0xFFF0A8),
            .endColor = Rgb(0xFF8020, 0),
            .blend = Blend::Additive};
}

ParticleStyle DustStormStyle() {
    return {.rate = 9,
            .box = {26, 5, 26},
            .coneAngle = 25,
            .lifetime = {2.5f, 4},
            .speed = {4, 8},
            .size = {7, 11},
            .growth = 1.5f,
            .startColor = Rgb(0xD8BC8C, 0.35f),
            .endColor = Rgb(0xD8BC8C, 0)};
}

}  // namespace kerb
