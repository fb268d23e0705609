#include "content/models/vehicles/player_lamps.h"

#include <tuple>

#include "career/vehicle/car_prefab.h"
#include "content/models/vehicles/coachwork/lamp_glow.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

/// Broken, unlit and lit.
using LampStates = std::tuple<Ref<Object>, Ref<Object>, Ref<Object>>;

Ref<Object> AddLens(Ref<Object> lights, std::string name, const MeshBuilder& lens) {
    const Ref<Object> object = lights->AddChild(std::move(name));
    lens.AttachTo(object)->castsShadow = false;
    return object;
}

LampStates AddRearLamp(Ref<Object> lights, const Coachwork& coach, const std::string& name, const Lens& lens,
                       LiveryCell cell, float side) {
    const bool isRed = cell == LiveryCell::TailLens;
    const auto piece = [&](LiveryCell picture, Color color) {
        return OnSide(coach.BuildLens(BodyView::Rear, lens, picture, color), side);
    };
    const Ref<Object> broken =
        AddLens(lights, name + " CRASH", piece(LiveryCell::BrokenLens, isRed ? Rgb(0xC8302C) : kWhite));
    broken->SetActive(false);
    return {broken, AddLens(lights, name + " OFF", piece(cell, isRed ? kUnlitLens : Rgb(0xD8DCE2))),
            BuildLitLens(coach, BodyView::Rear, lens, cell, isRed ? kBrakeGlow : kWhite, side)
                .AddTo(lights, name + " ON")};
}

void AddBreakableLamps(Ridu2017CarPrefabLights& record, const Coachwork& coach) {
    const Lamps& lamps = coach.design.lamps;
    const auto add = [&](const char* name, const Lens& lens, LiveryCell cell, float side) {
        return AddRearLamp(record.object, coach, name, lens, cell, side);
    };
    auto& tail = record.tailLights;
    auto& trunk = record.trunkLights;
    std::tie(tail.tailLightBrakeL_CRASH, tail.tailLightBrakeL_OFF, tail.tailLightBrakeL_ON) =
        add("Tail L", lamps.tail, LiveryCell::TailLens, -1);
    std::tie(tail.tailLightBrakeR_CRASH, tail.tailLightBrakeR_OFF, tail.tailLightBrakeR_ON) =
        add("Tail R", lamps.tail, LiveryCell::TailLens, 1);
    std::tie(trunk.trunkLightRevL_CRASH, trunk.trunkLightRevL_OFF, trunk.trunkLightRevL_ON) =
        add("Reverse L", lamps.reverse, LiveryCell::ClearLens, -1);
    std::tie(trunk.trunkLightRevR_CRASH, trunk.trunkLightRevR_OFF, trunk.trunkLightRevR_ON) =
        add("Reverse R", lamps.reverse, LiveryCell::ClearLens, 1);
    if (lamps.bootBrake.corners.empty()) return;
    std::tie(trunk.trunkLightBrakeL_CRASH, trunk.trunkLightBrakeL_OFF, trunk.trunkLightBrakeL_ON) =
        add("Boot L", lamps.bootBrake, LiveryCell::TailLens, -1);
    std::tie(trunk.trunkLightBrakeR_CRASH, trunk.trunkLightBrakeR_OFF, trunk.trunkLightBrakeR_ON) =
        add("Boot R", lamps.bootBrake, LiveryCell::TailLens, 1);
}

/// A strip along the top of the rear window.
void AddThirdBrakeLamp(Ridu2017CarPrefabLights& record, const Coachwork& coach) {
    const float top = coach.design.glazing.rearWindow.to;
    const Lens strip = BoxLens({-0.3f, 0.3f}, {top - 0.07f, top - 0.015f}, 0.015f);
    record.lights.thirdLightOFF =
        AddLens(record.object, "Third OFF",
                coach.BuildLens(BodyView::Rear, strip, LiveryCell::ClearLens, Rgb(0x7A1512)));
    record.lights.thirdLightON =
        BuildLitLens(coach, BodyView::Rear, strip, LiveryCell::ClearLens, kBrakeGlow, 1)
            .AddTo(record.object, "Third ON");
}

}  // namespace

Ref<Ridu2017CarPrefabLights> AddPlayerLamps(Ref<Object> car, Coachwork& coach) {
    const Ref<Object> lights = car->AddChild("Lights");
    const auto record = lights->Add<Ridu2017CarPrefabLights>();
    AddBreakableLamps(*record, coach);
    AddThirdBrakeLamp(*record, coach);
    AddHeadlampGlow(lights, coach.LensCenter(BodyView::Front, coach.design.lamps.head));
    return record;
}

}  // namespace kerb
