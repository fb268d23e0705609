#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

enum class Ridu2017TrafficLightModuleType { Green, Yellow, Red };

/// The signal heads that face one approach. The three lists hold one lamp for each head.
class Ridu2017TrafficLightModule : public Component {
public:
    std::vector<Ref<Object>> lightGreen;
    std::vector<Ref<Object>> lightYellow;
    std::vector<Ref<Object>> lightRed;

    void SetType(Ridu2017TrafficLightModuleType type);

private:
    void OnStart() override { SetType(Ridu2017TrafficLightModuleType::Yellow); }
};

/// The lights of one crossing. Its object is a trigger box, scaled to the crossing; unseen cubes stand before
/// the approaches that have red, where traffic's bumpers meet them. It never changes while the box is
/// occupied.
class Ridu2017TrafficLight : public Component {
public:
    static constexpr std::string_view kBoxName = "TrafficLight";
    static constexpr std::string_view kStopCubeName = "TrafficLight Detector";

    /// The stop cubes: the first two hold traffic along the box's z, the others along its x.
    Ref<Object> light1, light2, light3, light4;
    /// Optional. The first two face traffic along x, the others traffic along z.
    Ref<Ridu2017TrafficLightModule> lightModule1, lightModule2, lightModule3, lightModule4;

    float timer = 0;    ///< game time of the last change
    bool state = true;  ///< traffic along x may go
    bool yellow = false;
    int enterCounter = 0;  ///< colliders in the box

    /// Ends the yellow and lets the other road go.
    void Change();
    void ShowYellow();
    /// Makes the stop cubes.
    void DelayStart();

private:
    static constexpr float kPhaseTime = 10;  ///< seconds, at least
    static constexpr float kYellowTime = 2;

    void OnStart() override { DelayStart(); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TakeOverFromParent();
    Ref<Object> AddStopCube(Vec3 position, Vec3 scale);
    void RaiseCubes();
    void Show(Ridu2017TrafficLightModuleType alongX, Ridu2017TrafficLightModuleType alongZ);
    void CountOccupants();

    std::vector<Ref<Collider>> occupants;
};

}  // namespace kerb
