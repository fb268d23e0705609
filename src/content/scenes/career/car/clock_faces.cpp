#include "content/scenes/career/car/clock_faces.h"

#include <string>
#include <unordered_map>

#include "career/vehicle/car_clocks.h"
#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"
#include "content/ui/theme.h"

namespace kerb {
namespace {

using Clocks = Ridu2017CarClocks;

constexpr Vec2 kMiddle{128, 128};  ///< of a face's picture

/// Metres at a size of 1.
constexpr float kSpeedRadius = 0.039f;
constexpr float kSideRadius = 0.0255f;
constexpr Vec2 kSpeedPlace{0, 0.0235f};
constexpr Vec2 kSidePlace{0.066f, 0.0105f};  ///< the fuel dial's; the condition dial's is mirrored
// How far each layer of a dial stands before its face. Every layer is a picture the size of the whole dial,
// for blended pictures are drawn from far to near by their nearest corner, and a smaller one would be drawn
// first.
constexpr float kLampLift = 0.001f;
constexpr float kNeedleLift = 0.002f;
constexpr float kGlowLift = 0.003f;

/// Where a lamp sits on its dial's picture: toward the speedometer, a little below the needle's hub.
Vec2 LampSpot(float side) { return {128 + side * 70, 134}; }

/// Each set of dials shows the same pictures, so each is painted once, under its name, for all of them.
TexturePtr SharedPicture(const std::string& name, int pixels, std::function<void(Painter&)> paint) {
    static std::unordered_map<std::string, TexturePtr> painted;
    TexturePtr& picture = painted[name];
    if (!picture) picture = PaintPicture(pixels, pixels, std::move(paint));
    return picture;
}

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

/// Lit from within, so that the faces read the same by night, and drawn over what lies behind them.
MaterialPtr Overlay(TexturePtr picture) {
    return MakeMaterial({.texture = std::move(picture),
                         .shading = Shading::Unlit,
                         .blend = Blend::Alpha,
                         .takesHaze = false});
}

/// Lies in the dial's plane: its y points at the viewer and its z up.
Ref<Object> AddFlatPicture(Ref<Object> parent, std::string name, MaterialPtr picture, float radius,
                           Vec3 position = kZero) {
    return MeshBuilder(std::move(picture))
        .Panel(kZero, Vec2(2 * radius), kUp)
        .AddTo(parent, std::move(name), position);
}

/// Builds one set of dials at one size, and keeps that size out of each step.
struct FaceMaker {
    Ref<Object> panel;
    float size;

    Ref<Object> Dial(std::string name, Vec2 place, float radius, std::function<void(Painter&)> paint) const {
        const MaterialPtr face = Overlay(SharedPicture(name, 256, std::move(paint)));
        return AddFlatPicture(panel, std::move(name), face, radius * size, Vec3{place.x, 0, place.y} * size);
    }

    Ref<Object> Needle(Ref<Object> dial, float radius) const {
        static const MaterialPtr needle = Overlay(PaintPicture(256, 256, [](Painter& p) {
            p.Polygon({{121, 150}, {125.5f, 22}, {130.5f, 22}, {135, 150}}, Theme::kYellow);
            p.Disc(kMiddle, 17, Theme::kRaised).Disc(kMiddle, 8, Theme::kYellow);
        }));
        return AddFlatPicture(dial, "Needle", needle, radius * size, kUp * (kNeedleLift * size));
    }

    /// The lamp, whose material is answered, and its glow. `side` is 1 for a lamp right of its dial's middle.
    MaterialPtr WarningLamp(Ref<Object> dial, float side, Ref<Object>& glow) const {
        // Four looks of the lamp, of which its material shows one: red, yellow and dark as the clocks name
        // them. Each look covers the whole dial at half the face's pixels, which is still more than the
        // dial shows.
        const std::string whichSide = side > 0 ? " right" : " left";
        const TexturePtr lenses = SharedPicture("Lenses" + whichSide, 256, [side](Painter& p) {
            for (const auto& [corner, color] :
                 {std::pair{Vec2{0, 128}, Theme::kBad}, std::pair{Vec2{128, 128}, Theme::kYellow},
                  std::pair{Vec2{128, 0}, Theme::kRaised}})
                p.Disc(corner + LampSpot(side) / 2.0f, 9, color);
        });
        const TexturePtr halo = SharedPicture("Glow" + whichSide, 128, [side](Painter& p) {
            p.Glow(LampSpot(side) / 2.0f, {28, 28}, Rgb(0xFFC080, 0.55f));
        });
        MaterialPtr lamp = Overlay(lenses);
        lamp->uvScale = {0.5f, 0.5f};
        const float radius = kSideRadius * size;
        AddFlatPicture(dial, "Lamp", lamp, radius, kUp * (kLampLift * size));
        glow = AddFlatPicture(dial, "Glow", Overlay(halo), radius, kUp * (kGlowLift * size));
        return lamp;
    }

    Ref<Object> NitroIcon() const {
        static const MaterialPtr bolt = Overlay(PaintPicture(32, 32, [](Painter& p) {
            p.Icon("bolt", {16, 16}, 32, Theme::kSky);
        }));
        return AddFlatPicture(panel, "Nitro", bolt, 0.005f * size, Vec3{0, 0.001f, 0.038f} * size);
    }
};

}  // namespace

void AddClockFaces(Clocks& clocks, Ref<Object> panel, float size) {
    const FaceMaker make{panel, size};
    clocks.speedHand =
        make.Needle(make.Dial("Speed", kSpeedPlace, kSpeedRadius, PaintSpeedometer), kSpeedRadius);

    clocks.conditionClock = make.Dial("Condition", {-kSidePlace.x, kSidePlace.y}, kSideRadius,
                                      [](Painter& p) { PaintGauge(p, Clocks::ConditionAngle, "build"); });
    clocks.conditionHand = make.Needle(clocks.conditionClock, kSideRadius);
    clocks.conditionLed = make.WarningLamp(clocks.conditionClock, 1, clocks.conditionIndicator);

    clocks.fuelClock = make.Dial("Fuel", kSidePlace, kSideRadius,
                                 [](Painter& p) { PaintGauge(p, Clocks::FuelAngle, "local_gas_station"); });
    clocks.fuelHand = make.Needle(clocks.fuelClock, kSideRadius);
    clocks.fuelLed = make.WarningLamp(clocks.fuelClock, -1, clocks.fuelLedIndicator);

    clocks.nitroIcon = make.NitroIcon();
}

void AddClockFacesWithin(Clocks& clocks, Ref<Object> panel, Vec2 room) {
    const float bottom = kSidePlace.y - kSideRadius;
    const float top = kSpeedPlace.y + kSpeedRadius;
    const Vec2 span{2 * (kSidePlace.x + kSideRadius), top - bottom};
    const float size = std::min(room.x / span.x, room.y / span.y);
    const Ref<Object> middle = panel->AddChild("Clocks", {0, 0, -size * (top + bottom) / 2});  // z is up
    AddClockFaces(clocks, middle, size);
}

}  // namespace kerb
