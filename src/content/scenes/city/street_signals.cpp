/*
 * Sets up traffic lights at the plan's four-arm crossings; other nodes get none. Each crossing
 * receives a trigger box over the overlap of its two streets and one signal per arm, whose lamps
 * are handed to the light on the box.
 */
#include "content/scenes/city/street_signals.h"

#include "content/models/city/props/signal_head.h"
#include "platform/physics/collider.h"
#include "shared/layers.h"
#include "world/traffic/traffic_light.h"

namespace kerb {
namespace {

constexpr float kBoxHeight = 6;
constexpr float kPoleSetBack = 0.9f;  // from the kerb

/// The signal for traffic that arrives by the arm on `side`.
Ref<Ridu2017TrafficLightModule> AddSignal(Ref<Object> crossing, const PlanNode& node, Bearing side,
                                          float width) {
    // Traffic on the west arm drives east, so the pole stands at the right-hand kerb of that
    // direction. On a 30-wide street it is 15 + 0.9 from the centre line.
    const Bearing travel = Turned(side, 2);
    const Vec3 foot = node.Mouth(side) + DirectionOf(Turned(travel, 1)) * (width / 2 + kPoleSetBack) +
                      kUp * StreetPlan::kKerbHeight;
    const Ref<Object> signal = crossing->AddChild("Signal");
    signal->isStatic = true;
    signal->SetLayer(kLayerProp);
    // The last value is the distance from the pole to the middle of the approaching half: 7.5 +
    // 0.9 on a 30-wide street.
    const SignalLamps lamps = AddSignalHead(signal, foot, YawOf(travel), width / 4 + kPoleSetBack);
    const auto group = signal->Add<Ridu2017TrafficLightModule>();
    group->lightGreen = {lamps.green};
    group->lightYellow = {lamps.amber};
    group->lightRed = {lamps.red};
    return group;
}

void AddTrafficLight(Ref<Object> crossing, const PlanNode& node) {
    const Ref<Object> box = crossing->AddChild(std::string(Ridu2017TrafficLight::kBoxName), node.centre);
    box->SetLocalScale({node.size.x, kBoxHeight, node.size.y});
    box->SetLayer(kLayerSignalBox);
    box->Add<Collider>(Collider::Box{}, Collider::kTrigger);

    const auto light = box->Add<Ridu2017TrafficLight>();
    // The west and east arms belong to the street that runs east, whose width is size.y. Modules 1
    // and 2 thus share one axis, and 3 and 4 the other.
    light->lightModule1 = AddSignal(crossing, node, Bearing::West, node.size.y);
    light->lightModule2 = AddSignal(crossing, node, Bearing::East, node.size.y);
    light->lightModule3 = AddSignal(crossing, node, Bearing::North, node.size.x);
    light->lightModule4 = AddSignal(crossing, node, Bearing::South, node.size.x);
}

}  // namespace

void AddTrafficLights(Ref<Object> parent, const StreetPlan& plan) {
    for (const PlanNode& node : plan.nodes) {
        if (node.kind == PlanNode::Kind::Crossing) AddTrafficLight(parent->AddChild("Crossing"), node);
    }
}

}  // namespace kerb
