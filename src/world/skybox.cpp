#include "world/skybox.h"

#include "platform/core.h"
#include "platform/render/environment.h"

namespace kerb {
namespace {

/// The clock moves in coarse steps; the sky follows it smoothly, closing this share of the gap a second.
constexpr float kCatchUp = 4;

}  // namespace

void Skybox::OnCreate() {
    current = this;
    fairCloudCover = SceneEnvironment().sky.cloudCover;
}

void Skybox::OnLateFrame() {
    shownExposure = Lerp(shownExposure, exposure, Time::Delta() * kCatchUp);
    const float daylight = shownExposure / kDaylight;
    Environment& environment = SceneEnvironment();
    environment.night = 1 - daylight;
    environment.sky.exposure = weatherExposure * daylight;
    environment.sky.cloudCover =
        Lerp(fairCloudCover, 1, InverseLerp(kDaylight, kStormLight, weatherExposure));
}

}  // namespace kerb
