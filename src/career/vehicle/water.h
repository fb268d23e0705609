#pragma once

#include "platform/scene/object.h"

namespace kerb {

class AudioSource;
class Rigidbody;

/// On the water's surface: wrecks the player's car once it is lower than that, and buoys it up.
class Ridu2017Water : public Component {
public:
    static inline Ref<Ridu2017Water> INSTANCE;

    Ref<Object> car;
    Ref<Rigidbody> carRigidbody;  ///< found on `car`
    float power = 500;            ///< upward impulse in each frame
    bool carInWater = false;
    Ref<Object> waterScreen;  ///< shown when the camera goes under too
    Ref<AudioSource> splashAudio;

    /// For once the car is back on land. Does nothing in a scene without water.
    static void Unlock();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerb
