#pragma once

#include "platform/scene/object.h"

namespace kerb {

class AudioSource;

/// Gives a traffic vehicle's engine a voice of its own, which rises as the vehicle speeds up, so that a
/// street full of cars does not hum as one.
class EngineHum : public Component {
public:
    Ref<AudioSource> engine;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    float voice = 1;  ///< the pitch at a standstill
    Vec3 lastPosition = kZero;
    float speed = 0;  ///< smoothed, metres a second
};

}  // namespace kerb
