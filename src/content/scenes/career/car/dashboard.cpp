// The three dials at the bottom of the screen. They stand before a camera of their own, in its small units.
#include "career/state/game_core.h"
#include "career/state/simulation.h"
#include "career/vehicle/car_clocks.h"
#include "career/vehicle/gui_3d.h"
#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"
#include "content/scenes/career/career_scene.h"
#include "content/sounds/sounds.h"
#include "content/ui/theme.h"
#include "platform/render/camera.h"
#include "shared/layers.h"

namespace kerb {
namespace {

using Clocks = Ridu2017CarClocks;

constexpr Vec2 kMiddle{128, 128};  ///< of a face's picture
constexpr float kSpeedRadius = 0.039f;
constexpr float kSideRadius = 0.0255f;

Vec2 OnFace(float angle, float radius) {
    return kMiddle + Vec2{std::sin(Radians(angle)), -std::cos(Radians(angle))} * radius;
}

void PaintBlankFace(Painter& p) {
    p.Disc(kMiddle, 126, LinearGradient({128, 0}, Rgb(0x6C788E), {128, 256}, Rgb(0x2A313D)));
    p.Disc(kMiddle, 120, RadialGradient(kMiddle, 120, Theme::kPanel, Theme::kInk));
}

void PaintSpeedometer(Painter& p) {
    PaintBlankFace(p);
    p.Arc(kMiddle, 112, 6, Clocks::SpeedAngle(100), Clocks::SpeedAngle(160), Theme::kSky);
    for (int speed = 0; speed <= 160; speed += 10) {
        const float angle = Clocks::SpeedAngle(static_cast<float>(speed));
        const bool isMajor = speed % 20 == 0;
        p.Line(OnFace(angle, isMajor ? 100 : 107), OnFace(angle, 114), isMajor ? 4 : 2.5f, Theme::kPaper);
        if (isMajor) p.Text(std::to_string(speed), OnFace(angle, 77), 23, Theme::kPaper);
    }
    p.Text("km/h", {128, 186}, 22, Theme::kMuted, Font::SemiBold);
}

/// A scale from empty to full, with its last third marked as the lamp warns of it.
void PaintGauge(Painter& p, float (*angleOf)(float), const char* icon) {
    PaintBlankFace(p);
    const auto band = [&](float from, float to, Color color) {
        p.Arc(kMiddle, 102, 16, std::min(angleOf(from), angleOf(to)), std::max(angleOf(from), angleOf(to)),
              color);
    };
    band(0.33f, 1, Theme::kGood);
    band(0.15f, 0.33f, Theme::kYellow);
    band(0, 0.15f, Theme::kBad);
    for (const float share : {0.25f, 0.5f, 0.75f})
        p.Line(OnFace(angleOf(share), 92), OnFace(angleOf(share), 112), 4, Theme::kInk);
    p.Icon(icon, {128, 194}, 66, Theme::kPaper);
}

MaterialPtr Overlay(TexturePtr picture) {
    return MakeMaterial({.texture = std::move(picture),
                         .shading = Shading::Unlit,
                         .blend = Blend::Alpha,
                         .takesHaze = false});
}

/// Lies in the dial's plane: its y points at the player and its z up.
Ref<Object> AddFlatPicture(Ref<Object> parent, std::string name, MaterialPtr picture, float radius,
                           Vec3 position = kZero) {
    return MeshBuilder(std::move(picture))
        .Panel(kZero, Vec2(2 * radius), kUp)
        .AddTo(parent, std::move(name), position);
}

Ref<Object> AddDial(Ref<Object> panel, std::string name, Vec2 place, float radius,
                    std::function<void(Painter&)> paint) {
    return AddFlatPicture(panel, std::move(name), Overlay(PaintPicture(256, 256, std::move(paint))), radius,
                          {place.x, 0, place.y});
}

Ref<Object> AddNeedle(Ref<Object> dial, float radius) {
    static const MaterialPtr needle = Overlay(PaintPicture(256, 256, [](Painter& p) {
        p.Polygon({{121, 150}, {125.5f, 22}, {130.5f, 22}, {135, 150}}, Theme::kYellow);
        p.Disc(kMiddle, 17, Theme::kRaised).Disc(kMiddle, 8, Theme::kYellow);
    }));
    return AddFlatPicture(dial, "Needle", needle, radius, kUp * 0.002f);
}

/// The lamp, whose material is answered, and its glow.
MaterialPtr AddWarningLamp(Ref<Object> dial, float side, Ref<Object>& glow) {
    static const TexturePtr lenses = PaintPicture(64, 64, [](Painter& p) {
        p.Disc({16, 48}, 14, Theme::kBad)
            .Disc({48, 48}, 14, Theme::kYellow)
            .Disc({48, 16}, 14, Theme::kRaised);
    });
    static const MaterialPtr halo = Overlay(PaintPicture(32, 32, [](Painter& p) {
        p.Glow({16, 16}, {16, 16}, Rgb(0xFFC080, 0.55f));
    }));
    const Vec3 place = Vec3{side * 0.55f, 0.04f, -0.05f} * kSideRadius;
    MaterialPtr lamp = Overlay(lenses);
    lamp->uvScale = {0.5f, 0.5f};
    AddFlatPicture(dial, "Lamp", lamp, 0.0036f, place);
    glow = AddFlatPicture(dial, "Glow", halo, 0.011f, place + kUp * 0.0005f);
    return lamp;
}

void AddDials(Ref<Object> elements) {
    const Ref<Object> panel = elements->AddChild("Panel", kZero, {270, 0, 0});
    const Ref<Clocks> clocks = elements->Parent()->Add<Clocks>();
    clocks->speedHand =
        AddNeedle(AddDial(panel, "Speed", {0, 0.0235f}, kSpeedRadius, PaintSpeedometer), kSpeedRadius);

    clocks->conditionClock = AddDial(panel, "Condition", {-0.066f, 0.0105f}, kSideRadius,
                                     [](Painter& p) { PaintGauge(p, Clocks::ConditionAngle, "build"); });
    clocks->conditionHand = AddNeedle(clocks->conditionClock, kSideRadius);
    clocks->conditionLed = AddWarningLamp(clocks->conditionClock, 1, clocks->conditionIndicator);

    clocks->fuelClock = AddDial(panel, "Fuel", {0.066f, 0.0105f}, kSideRadius,
                                [](Painter& p) { PaintGauge(p, Clocks::FuelAngle, "local_gas_station"); });
    clocks->fuelHand = AddNeedle(clocks->fuelClock, kSideRadius);
    clocks->fuelLed = AddWarningLamp(clocks->fuelClock, -1, clocks->fuelLedIndicator);

    const TexturePtr bolt = PaintPicture(32, 32, [](Painter& p) {
        p.Icon("bolt", {16, 16}, 32, Theme::kSky);
    });
    clocks->nitroIcon = AddFlatPicture(panel, "Nitro", Overlay(bolt), 0.005f, {0, 0.001f, 0.038f});
    clocks->infoSound = AddSound(clocks->object, Sound::LowFuelChime);
}

}  // namespace

void AddDashboard(CareerScene& scene) {
    const Ref<Object> dashboard = NewObject("Dashboard");
    dashboard->SetLayer(kLayerDashboard);
    const Ref<Camera> camera = dashboard->Add<Camera>();
    camera->layers = MaskOf(kLayerDashboard);
    camera->nearClip = 0.1f;
    camera->farClip = 1;
    camera->depth = 1;
    camera->backdrop = Backdrop::Keep;
    camera->showsHaze = camera->showsShadows = false;

    const auto slides = scene.core->gui3D = dashboard->Add<Ridu2017GUI3D>();
    slides->clocks = dashboard->AddChild("Clocks");
    slides->clockElements = slides->clocks->AddChild("Elements");
    AddDials(slides->clockElements);
}

}  // namespace kerb
