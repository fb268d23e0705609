/*
 * Runs a crossing as a timed cycle and holds the cross traffic with box colliders. DelayStart()
 * takes over the lamps of an enclosing light and builds the cubes; after that OnStep() alternates
 * ShowYellow() and Change(). `state` picks both the raised cubes and the lamp colours, so the two
 * agree after each Change(). The occupancy of the box, kept by the trigger events and recounted in
 * each step, can delay a switch.
 */
#include "world/traffic/traffic_light.h"

#include "platform/core.h"
#include "platform/physics/collider.h"
#include "shared/layers.h"
#include "world/traffic/lane.h"

namespace kerb {

using Signal = Ridu2017TrafficLightModuleType;

void Ridu2017TrafficLightModule::SetType(Signal type) {
    // The shortest list sets the limit, so uneven lists are not indexed past their end.
    const size_t heads = std::min({lightGreen.size(), lightYellow.size(), lightRed.size()});
    if (heads < lightGreen.size()) LogError("{} lacks yellow or red lamps", object->name);
    for (size_t i = 0; i < heads; ++i) {
        lightGreen[i]->SetActive(type == Signal::Green);
        lightYellow[i]->SetActive(type == Signal::Yellow);
        lightRed[i]->SetActive(type == Signal::Red);
    }
}

void Ridu2017TrafficLight::DelayStart() {
    RemoveMarker(*object);
    timer = Time::Now();
    TakeOverFromParent();

    const Vec3 size = object->LocalScale();
    if (size.x == 0 || size.z == 0) {
        LogError("{} has no size", object->name);
        return SetEnabled(false);
    }
    constexpr float kReach = 15;
    // Cube positions are in the box's scaled frame, where its edge lies at 0.5. With size.x 30,
    // beyondX is 0.75 and the cube's length 0.5, so it runs from 0.5 to 1, which is 15 units
    // outward from the edge.
    const float beyondX = 0.5f + kReach / 2 / size.x;
    const float beyondZ = 0.5f + kReach / 2 / size.z;
    // Each cube covers the half of the road on which traffic comes in, keeping right: at the +z
    // end that is x from -0.5 to 0.
    light1 = AddStopCube({-0.25f, 1, beyondZ}, {0.5f, 2, 0.5f});
    light2 = AddStopCube({0.25f, 1, -beyondZ}, {0.5f, 2, 0.5f});
    light3 = AddStopCube({-beyondX, 1, -0.25f}, {kReach / size.x, 2, 0.5f});
    light4 = AddStopCube({beyondX, 1, 0.25f}, {kReach / size.x, 2, 0.5f});
    RaiseCubes();
}

void Ridu2017TrafficLight::TakeOverFromParent() {
    const Ref<Object> parent = object->Parent();
    const auto outer = parent ? parent->Get<Ridu2017TrafficLight>() : nullptr;
    if (!outer) return LogWarning("TrafficLight don't have parent: {}", object->name);
    lightModule1 = outer->lightModule1;
    lightModule2 = outer->lightModule2;
    lightModule3 = outer->lightModule3;
    lightModule4 = outer->lightModule4;
    outer->SetEnabled(false);
    RemoveMarker(*parent);
}

Ref<Object> Ridu2017TrafficLight::AddStopCube(Vec3 position, Vec3 scale) {
    const Ref<Object> cube = object->AddChild(std::string(kStopCubeName), position);
    cube->SetLocalScale(scale);
    cube->SetLayer(kLayerStopCube);
    cube->Add<Collider>(Collider::Box{});
    return cube;
}

void Ridu2017TrafficLight::OnStep() {
    CountOccupants();
    // The timer runs on while the box is occupied, so an overdue switch comes in the first step
    // that finds it empty.
    if (enterCounter > 0 || Time::Now() - timer <= (yellow ? kYellowTime : kPhaseTime)) return;
    timer = Time::Now();
    yellow ? Change() : ShowYellow();
}

void Ridu2017TrafficLight::ShowYellow() {
    yellow = true;
    // The cubes stay as they were, so the road that had red is still held during the yellow.
    Show(Signal::Yellow, Signal::Yellow);
}

void Ridu2017TrafficLight::Change() {
    yellow = false;
    state = !state;
    RaiseCubes();
    Show(state ? Signal::Green : Signal::Red, state ? Signal::Red : Signal::Green);
}

void Ridu2017TrafficLight::RaiseCubes() {
    for (const Ref<Object>& cube : {light1, light2}) cube->SetActive(state);
    for (const Ref<Object>& cube : {light3, light4}) cube->SetActive(!state);
}

void Ridu2017TrafficLight::Show(Signal alongX, Signal alongZ) {
    const std::pair<Ref<Ridu2017TrafficLightModule>, Signal> groups[]{
        {lightModule1, alongX}, {lightModule2, alongX}, {lightModule3, alongZ}, {lightModule4, alongZ}};
    for (const auto& [group, signal] : groups) {
        if (group) group->SetType(signal);
    }
}

void Ridu2017TrafficLight::OnTriggerEnter(Collider& other) {
    occupants.emplace_back(other);
    CountOccupants();
}

void Ridu2017TrafficLight::OnTriggerExit(Collider& other) {
    std::erase(occupants, Ref<Collider>(other));
    CountOccupants();
}

// A car that is removed inside the box raises no exit.
void Ridu2017TrafficLight::CountOccupants() {
    // A collider left in the list after it is gone or switched off would keep the count above zero
    // and block the lights for good.
    std::erase_if(occupants, [](const Ref<Collider>& inside) { return !inside || !inside->IsRunning(); });
    enterCounter = static_cast<int>(occupants.size());
}

}  // namespace kerb
