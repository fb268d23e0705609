#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

class Ridu2017StreetLamp;
class Skybox;

/// Day and night, at an hour a second: it darkens the sky and the ambient light, and switches the lamps.
class Ridu2017DayNightCycle : public Component {
public:
    float hour = 12;
    Color dayColor;  ///< the ambient light from the sky
    Color nightColor;
    bool isNight = false;  ///< the lamps are on
    Ref<Skybox> skyBoxMaterial;
    float dayTime = 1440;    ///< minutes in a day
    float actualTime = 720;  ///< minutes since midnight
    float sin = 0;           ///< the sky's exposure as last set
    std::vector<Ref<Ridu2017StreetLamp>> streetLamps;
    std::vector<Ref<Object>> streetLampsOff_Taxi1;  ///< removed in the bus edition
    bool isActive = false;                          ///< otherwise it stays day

    /// Moves on by a tenth of an hour.
    void UpdateTime();
    void TurnOnTheLamps();
    void TurnOffTheLamps();
    void DisableStreetLamps();
    void FindAllStreetLamp();

private:
    void OnStart() override;

    void SwitchLampsIfDue();
    void LightTheSky();
};

}  // namespace kerb
