#pragma once

#include <array>

#include "platform/scene/object.h"

namespace kerb {

enum class Ridu2017TrafficCarLightsType { Normal, Break, Destroy };
enum class Ridu2017TrafficCarLightsDirectionType { Front, Left, Right };

/// A traffic car's brake lights, indicators and hazard lights. Each lamp is two objects, one of them shown.
class Ridu2017TrafficCarLights : public Component {
public:
    Ref<Object> frontLeftLightOn, frontLeftLightOff;
    Ref<Object> frontRightLightOn, frontRightLightOff;
    Ref<Object> backLeftLightOn, backLeftLightOff;
    Ref<Object> backRightLightOn, backRightLightOff;

    Ridu2017TrafficCarLightsType lightType = Ridu2017TrafficCarLightsType::Normal;
    Ridu2017TrafficCarLightsDirectionType directType = Ridu2017TrafficCarLightsDirectionType::Front;
    int blinkCounter = 0;  ///< steps

    void SetLightType(Ridu2017TrafficCarLightsType type);
    void SetDirect(Ridu2017TrafficCarLightsDirectionType type) { directType = type; }
    /// Fills the lamp fields from "Car Body/Lights", while a template is made.
    void FindLights();

private:
    struct Lamp {
        Ref<Object>& lit;
        Ref<Object>& unlit;
        const char* name;
        bool isBack;
        Ridu2017TrafficCarLightsDirectionType side;

        void Show(bool isLit) const;
    };

    void OnStart() override;
    void OnStep() override;

    std::array<Lamp, 4> Lamps();
};

}  // namespace kerb
