// Switches and constants that hold for the whole process.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "shared/enums.h"

namespace kerb {

class ProSettings : public Component {
public:
    static inline bool IS_PRODUCTION = true;
    static inline std::string ANDROID_BUNDLE_VERSION_CODE = "3101";
};

class Ridu2017Settings : public Component {
public:
    static inline float FUEL_PRICE = 3;
    static inline float NPC_PUNISHMENT = 500;
    static inline float NPC_CLIENT_PUNISHMENT = 500;

    // Speeds as the player is shown them.
    static inline float SPEED_LIMIT = 60;
    static inline float SPEED_MAX = 100;
    static inline float SPEED_MAX_NITRO = 150;
};

class Ridu2017WorldSettings : public Component {
public:
    static inline float NPC_SPEED = 3;  ///< of roadside pedestrians, units a second
};

class Ridu2017UserSettings : public Component {
public:
    /// Asked at every launch, and so never stored.
    static inline Ridu2017UserSteeringType STEERING_TYPE = Ridu2017UserSteeringType::Arrow;

    static void SetSterringType(Ridu2017UserSteeringType type) { STEERING_TYPE = type; }
    static Ridu2017UserSteeringType GetSterringType() { return STEERING_TYPE; }
};

class SimSettings : public Component {
public:
    /// The driving-simulation mode. No edition switches it on.
    static inline bool IS_SIMULATION = false;
};

}  // namespace kerb
