#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Shows the hour and the weather in the sky. The day clock and the storm each have an exposure of their own,
/// so that a storm which breaks at night does not flicker between the two.
class Skybox : public Component {
public:
    static constexpr float kDaylight = 0.5f;
    static constexpr float kStormLight = 0.25f;

    /// Empty in a scene without one.
    static inline Ref<Skybox> current;

    float exposure = kDaylight;         ///< by the hour: 0 is night
    float weatherExposure = kDaylight;  ///< by the weather: down to kStormLight

private:
    void OnCreate() override;
    void OnLateFrame() override;

    float shownExposure = kDaylight;
    float fairCloudCover = 0;
};

}  // namespace kerb
