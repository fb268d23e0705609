/*
 * Fits the player's car with lamps and enters them in the career components. Each rear lamp
 * becomes three objects, broken, unlit and lit, plus a trigger that carries its type; indicators
 * and headlights are lit overlays alone, and a separate spotlight follows the night. Lens shapes
 * come from the Coachwork's design, so the lamps fit whichever body is passed in. AddPlayerLamps
 * creates the record first, because the helpers hang their objects on it.
 */
#include "content/models/vehicles/player_lamps.h"

#include <tuple>

#include "career/state/simulation.h"
#include "career/vehicle/car_lights.h"
#include "career/vehicle/car_prefab.h"
#include "content/art/painter.h"
#include "content/models/vehicles/coachwork/lamp_glow.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"

namespace kerb {
namespace {

/// Broken, unlit and lit.
using LampStates = std::tuple<Ref<Object>, Ref<Object>, Ref<Object>>;

// A lens is a thin skin over the body, so it casts no shadow of its own.
Ref<Object> AddLens(Ref<Object> lights, std::string name, const MeshBuilder& lens) {
    const Ref<Object> object = lights->AddChild(std::move(name));
    lens.AttachTo(object)->castsShadow = false;
    return object;
}

/// Brings a lamp up as night falls.
class NightBeam : public Component {
public:
    // OnFrame relies on this; AddHeadlampBeam sets it as soon as it adds the component.
    Ref<Light> light;

private:
    static constexpr float kFullIntensity = 1.6f;

    void OnFrame() override {
        light->intensity = kFullIntensity * SceneEnvironment().night;
        // At 1.6 times the night value, the threshold falls at a night of about 0.03, so the
        // spotlight is off by day instead of shining at nearly nothing.
        light->SetEnabled(light->intensity > 0.05f);
    }
};

/// Reaches just beyond the collision body, so that backing into a wall breaks the lamp.
void AddLampTrigger(Ref<Object> lights, const Coachwork& coach, Vec3 lens, CarLightType type) {
    // With a depth of 0.3 about min.z + 0.12, the box runs from 0.03 behind the body's rear end to
    // 0.27 inside it.
    const Ref<Object> trigger =
        lights->AddChild("Lamp Trigger", {lens.x, lens.y, coach.bounds.min.z + 0.12f});
    trigger->SetLayer(kLayerCarLamp);
    trigger->Add<Collider>(Collider::Box{.size = {0.3f, 0.2f, 0.3f}}, Collider::kTrigger);
    trigger->Add<Ridu2017CarLight>()->type = type;
}

LampStates AddRearLamp(Ref<Object> lights, const Coachwork& coach, CarLightType type) {
    // The types come in pairs, left before right.
    constexpr const char* kPairNames[] = {"Tail", "Boot", "Reverse"};
    // Indexed by the same `pair` as the names, so both tables must keep the order of CarLightType.
    // A value of 5 gives pair 2 and side 1, named "Reverse R".
    constexpr Lens Lamps::*kPairLenses[] = {&Lamps::tail, &Lamps::bootBrake, &Lamps::reverse};
    const int pair = static_cast<int>(type) / 2;
    const float side = static_cast<int>(type) % 2 == 0 ? -1 : 1;
    const Lens& lens = coach.design.lamps.*kPairLenses[pair];
    // A design without this lens gets three empty refs and no trigger, so the record holds nothing
    // for that lamp.
    if (lens.corners.empty()) return {};

    const std::string name = std::string(kPairNames[pair]) + (side < 0 ? " L" : " R");
    const bool isRed = kPairLenses[pair] != &Lamps::reverse;
    const LiveryCell cell = isRed ? LiveryCell::TailLens : LiveryCell::ClearLens;
    // BuildLens is given no side, so the piece goes through OnSide, whereas BuildLitLens takes the
    // side itself.
    const auto piece = [&](LiveryCell picture, Color color) {
        return OnSide(coach.BuildLens(BodyView::Rear, lens, picture, color), side);
    };
    const LitLens lit = BuildLitLens(coach, BodyView::Rear, lens, cell, isRed ? kBrakeGlow : kWhite, side);
    const Ref<Object> broken =
        AddLens(lights, name + " CRASH", piece(LiveryCell::BrokenLens, isRed ? Rgb(0xC8302C) : kWhite));
    // Hidden at first, as the lamp begins whole.
    broken->SetActive(false);
    AddLampTrigger(lights, coach, lit.center, type);
    return {broken, AddLens(lights, name + " OFF", piece(cell, isRed ? kUnlitLens : Rgb(0xD8DCE2))),
            lit.AddTo(lights, name + " ON")};
}

// Each std::tie must list its fields as CRASH, OFF, ON, the order in which AddRearLamp returns
// them. The three have the same type, so a swap would still compile and show the wrong state.
void AddBreakableLamps(Ridu2017CarPrefabLights& record, const Coachwork& coach) {
    using enum CarLightType;
    const auto add = [&](CarLightType type) { return AddRearLamp(record.object, coach, type); };
    auto& tail = record.tailLights;
    auto& trunk = record.trunkLights;
    std::tie(tail.tailLightBrakeL_CRASH, tail.tailLightBrakeL_OFF, tail.tailLightBrakeL_ON) =
        add(TailLightBrakeL);
    std::tie(tail.tailLightBrakeR_CRASH, tail.tailLightBrakeR_OFF, tail.tailLightBrakeR_ON) =
        add(TailLightBrakeR);
    std::tie(trunk.trunkLightBrakeL_CRASH, trunk.trunkLightBrakeL_OFF, trunk.trunkLightBrakeL_ON) =
        add(TrunkLightBrakeL);
    std::tie(trunk.trunkLightBrakeR_CRASH, trunk.trunkLightBrakeR_OFF, trunk.trunkLightBrakeR_ON) =
        add(TrunkLightBrakeR);
    std::tie(trunk.trunkLightRevL_CRASH, trunk.trunkLightRevL_OFF, trunk.trunkLightRevL_ON) =
        add(TrunkLightRevL);
    std::tie(trunk.trunkLightRevR_CRASH, trunk.trunkLightRevR_OFF, trunk.trunkLightRevR_ON) =
        add(TrunkLightRevR);
}

/// The lamps that the driver switches. Unlit, they are part of the body.
Ref<CarPlayableElementsLights> AddSwitchedLamps(Ref<Object> lights, const Coachwork& coach) {
    const Lamps& lamps = coach.design.lamps;
    // Indicators have no lens of their own in the design: they light up over the head lens in
    // front and the reverse lens behind.
    const auto indicator = [&](BodyView end, const Lens& lens, float side) {
        return BuildLitLens(coach, end, lens, LiveryCell::ClearLens, kIndicatorGlow, side)
            .AddTo(lights, "Indicator");
    };
    const auto panel = lights->Add<CarPlayableElementsLights>();
    panel->indicatorFrontLON = indicator(BodyView::Front, lamps.head, -1);
    panel->indicatorFrontRON = indicator(BodyView::Front, lamps.head, 1);
    panel->indicatorRearLON = indicator(BodyView::Rear, lamps.reverse, -1);
    panel->indicatorRearRON = indicator(BodyView::Rear, lamps.reverse, 1);
    panel->headlightON = lights->AddChild("Headlights");
    // This parent does the switching. Both lenses below it are set active, so they appear as soon
    // as it does.
    panel->headlightON->SetActive(false);
    for (const float side : {-1, 1}) {
        const LitLens lens =
            BuildLitLens(coach, BodyView::Front, lamps.head, LiveryCell::HeadLens, kHeadlampGlow, side);
        lens.AddTo(panel->headlightON, "Headlight")->SetActive(true);
    }
    return panel;
}

/// The level streak that a bright lamp draws across a camera's lens.
void AddLensStreak(Ref<Object> lamp, Vec3 position) {
    // Painted on the first call and then shared by all streaks. The round glow fills a square
    // picture, and stretching that over a panel of 2 by 0.2 draws it out into a level line.
    static const MaterialPtr streak =
        MakeMaterial({.texture = PaintPicture(32, 32,
                                              [](Painter& p) {
                                                  p.Glow({16, 16}, {16, 16}, kBrakeGlow.WithAlpha(0.7f));
                                              }),
                      .shading = Shading::Unlit,
                      .blend = Blend::Additive});
    const Ref<Object> sprite =
        MeshBuilder(streak).Panel(kZero, {2, 0.2f}, -kForward).AddTo(lamp, "Lens Flare", position);
    sprite->Get<MeshRenderer>()->castsShadow = false;
    sprite->Add<Ridu2017CarLensFlare>();
}

/// A strip along the top of the rear window.
void AddThirdBrakeLamp(Ridu2017CarPrefabLights& record, const Coachwork& coach) {
    const float top = coach.design.glazing.rearWindow.to;
    // Hangs the strip 0.015 below the window's upper edge and makes it 0.055 high and 0.6 wide.
    const Lens strip = BoxLens({-0.3f, 0.3f}, {top - 0.07f, top - 0.015f}, 0.015f);
    record.lights.thirdLightOFF =
        AddLens(record.object, "Third OFF",
                coach.BuildLens(BodyView::Rear, strip, LiveryCell::ClearLens, Rgb(0x7A1512)));
    // The strip is centred, so side 1 serves for the whole of it and no mirrored twin is needed.
    const LitLens lit = BuildLitLens(coach, BodyView::Rear, strip, LiveryCell::ClearLens, kBrakeGlow, 1);
    record.lights.thirdLightON = lit.AddTo(record.object, "Third ON");
    // A child of the lit lamp, so the streak shows and hides with it; 0.25 behind the lens keeps
    // it clear of the body.
    AddLensStreak(record.lights.thirdLightON, lit.center - kForward * 0.25f);
}

}  // namespace

Ref<Ridu2017CarPrefabLights> AddPlayerLamps(Ref<Object> car, Coachwork& coach) {
    const Ref<Object> lights = car->AddChild("Lights");
    const auto record = lights->Add<Ridu2017CarPrefabLights>();
    AddBreakableLamps(*record, coach);
    AddThirdBrakeLamp(*record, coach);
    AddHeadlampGlow(lights, coach.LensCenter(BodyView::Front, coach.design.lamps.head));
    record->lightsElements = AddSwitchedLamps(lights, coach);
    return record;
}

void AddHeadlampBeam(Ref<Object> parent, const Bounds& body) {
    // Pitched 12 degrees down from a height of 1.7, the middle of the beam meets level road about
    // 8 ahead of the nose, as 1.7 / tan 12 is 8.0.
    const Ref<Object> lamp = parent->AddChild("Headlamp Beam", {0, 1.7f, body.max.z}, {12, 0, 0});
    const auto light = lamp->Add<Light>(LightKind::Spot);
    light->color = kHeadlampGlow;
    light->range = 50;
    light->spotAngle = 70;
    // Stays off until NightBeam's first frame decides by the night value.
    light->SetEnabled(false);
    lamp->Add<NightBeam>()->light = light;
}

}  // namespace kerb
