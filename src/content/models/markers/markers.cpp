/*
 * Builds the signs that float in the streets: a parking bay with a turning pin, and a speech
 * bubble with a badge. Pictures are painted in code and put on unlit materials, shapes are made
 * from them, and AddUnshadowed hangs each shape under a marker object with its shadow off. The pin
 * is an object apart from the bay, so that Spin can turn it while the bay lies still. Pin faces
 * are cached between calls, while the bubble's pictures are painted anew for each one.
 */
#include "content/models/markers/markers.h"

#include <map>

#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"
#include "content/ui/theme.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kPinHeight = 4.6f;  ///< of its tip, clear of a car's roof
constexpr float kPinRadius = 1.25f;

MaterialPtr Sticker(TexturePtr picture) {
    return MakeMaterial({.texture = std::move(picture), .shading = Shading::Unlit, .blend = Blend::Alpha});
}

// Cached by the icon alone, so an icon must go with one colour: a second look with the same icon
// gets the face painted first. References into a std::map stay valid when entries are added, so
// the answer may be kept.
const MaterialPtr& PinFace(const MarkerLook& look) {
    static std::map<std::string, MaterialPtr> faces;
    MaterialPtr& face = faces[look.icon];
    if (!face) {
        const auto paint = [look](Painter& p) {
            p.Fill(Theme::kInk).Icon(look.icon, {64, 64}, 92, look.color);
        };
        face = MakeMaterial({.texture = PaintPicture(128, 128, paint), .shading = Shading::Unlit});
    }
    return face;
}

const MaterialPtr& LightCurtain() {
    // Two-sided, so that the curtain shows from inside the bay as well as from outside.
    static const MaterialPtr material =
        MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .isTwoSided = true});
    return material;
}

/// A thick drop on its tip, with the symbol on both faces.
Shape PinShape(const MarkerLook& look) {
    constexpr float kHalfThickness = 0.22f;
    const Vec2 middle{0, kPinRadius * 1.7f};
    // The sides from the tip touch the circle without a kink: its middle is 1.7 radii above the
    // tip, acos(1 / 1.7) is about 54 degrees, and -90 + 54 = -36. The other side mirrors that at
    // 216.
    Outline drop = ArcOutline(middle, kPinRadius, -36, 216, 16);
    // The tip is the origin, so the height at which the pin is placed is that of its tip.
    drop.emplace_back(0, 0);

    MeshBuilder pin(GlowingMaterial());
    pin.Paint(look.color).ExtrudeZ(drop, -kHalfThickness, kHalfThickness);
    // The material is unlit, so this stands in for light: front and back keep full brightness, the
    // sides drop to 0.72.
    pin.Shade([](Vec3, Vec3 normal) { return 0.72f + 0.28f * std::abs(normal.z); });
    pin.Use(PinFace(look)).Paint(kWhite);
    for (const Vec3 side : {kForward, -kForward}) {
        // Lies 0.03 in front of the drop's face, so that the two surfaces do not flicker through
        // each other.
        pin.Panel(Vec3(middle, 0) + side * (kHalfThickness + 0.03f),
                  EllipseOutline(Vec2(kPinRadius * 1.6f), 20), side);
    }
    return pin.Finish();
}

/// A painted outline with a chevron for the way to park, and a low curtain of light around it.
Shape BayShape(Color color, Vec2 size) {
    constexpr float kAboveRoad = 0.05f;
    constexpr float kLineWidth = 0.34f;
    constexpr float kCurtainHeight = 1.5f;
    const auto ring = [size](float inset, float height) {
        // The corner radius shrinks with the inset, which keeps the painted line equally wide
        // around the corners: an inset of 0.34 leaves 0.76. The inset must stay below 1.1.
        return AcrossY(RoundedRectOutline(size - 2 * inset, 1.1f - inset), {0, height, 0});
    };
    const Polyline outer = ring(0, kAboveRoad);
    const Polyline inner = ring(kLineWidth, kAboveRoad);

    MeshBuilder bay(LightCurtain());
    bay.Paint(color.WithAlpha(0.16f)).Polygon(inner);
    bay.Paint(color.WithAlpha(0.95f)).Loft({outer, inner}, Caps::None);
    for (const float z : {-1.2f, 0.6f}) {
        bay.Paint(color.WithAlpha(0.7f)).Mirrored([&] {
            // Twice the height of the floor paint, so that the arrows lie clear above it.
            const float y = 2 * kAboveRoad;
            bay.Quad({0, y, z + 0.8f}, {0, y, z + 1.5f}, {1.4f, y, z + 0.2f}, {1.4f, y, z - 0.5f});
        });
    }
    // The colour depends on height: alpha 0.5 at the ground fades to nothing at the curtain's
    // upper edge.
    bay.Gradient(color.WithAlpha(0.5f), 0, color.WithAlpha(0), kCurtainHeight);
    bay.Loft({outer, ring(0, kCurtainHeight)}, Caps::None);
    return bay.Finish();
}

Ref<Object> AddUnshadowed(const Shape& shape, Ref<Object> parent, std::string name, Vec3 position = kZero) {
    Ref<Object> added = shape.AddTo(parent, std::move(name), position);
    added->Get<MeshRenderer>()->castsShadow = false;
    return added;
}

Shape TwoFacedCard(TexturePtr picture, Vec2 size, float halfThickness) {
    MeshBuilder card(Sticker(std::move(picture)));
    for (const Vec3 side : {kForward, -kForward}) card.Panel(side * halfThickness, size, side);
    return card.Finish();
}

}  // namespace

// The two scales cancel: at 0.5 the model inside gets 2, and the bay has its true size. The outer
// object's scale can then be changed to grow or shrink the whole marker. `shownAtScale` must not
// be 0.
Ref<Object> AddParkingMarker(Ref<Object> parent, const MarkerLook& look, Vec2 size, float shownAtScale) {
    Ref<Object> marker = parent->AddChild("Pin");
    marker->isStatic = false;
    marker->SetLocalScale(Vec3(shownAtScale));
    const Ref<Object> model = marker->AddChild("Model");
    model->SetLocalScale(Vec3(1 / shownAtScale));
    AddUnshadowed(BayShape(look.color, size), model, "Bay");
    Spin(AddUnshadowed(PinShape(look), model, "Symbol", kUp * kPinHeight), 4);
    return marker;
}

Ref<Object> AddHailBubble(Ref<Object> parent, Vec3 position) {
    const TexturePtr bubble = PaintPicture(128, 128, [](Painter& p) {
        p.Box({6, 10, 116, 84}, Theme::kPaper, 26).Polygon({{48, 90}, {80, 90}, {64, 120}}, Theme::kPaper);
        p.Icon("hail", {64, 52}, 70, Theme::kInk);
    });
    const TexturePtr badge = PaintPicture(128, 64, [](Painter& p) {
        p.Box({2, 4, 124, 56}, Theme::kYellow, 28).Icon("star", {30, 32}, 38, Theme::kInk);
        p.Text("VIP", {82, 32}, 36, Theme::kInk, Font::Black);
    });

    Ref<Object> marker = parent->AddChild("Cloud", position);
    AddUnshadowed(TwoFacedCard(bubble, {1.1f, 1.1f}, 0.01f), marker, "Bubble", {0, 0.35f, 0});
    // The badge's lower edge at 0.8 overlaps the bubble's top at 0.9; its greater half thickness,
    // 0.03 against 0.01, puts it in front on both sides.
    AddUnshadowed(TwoFacedCard(badge, {1, 0.5f}, 0.03f), marker, "VIP", {0, 1.05f, 0});
    return marker;
}

void Spin(Ref<Object> object, float secondsForATurn) {
    // A whole turn ends in the attitude it began with, so two keys alone would show no movement.
    // Quarter turns settle the way round, and the equal ends make the loop seamless.
    constexpr int kKeys = 4;
    AnimationTrack turn;
    for (int key = 0; key <= kKeys; ++key) {
        const float share = static_cast<float>(key) / kKeys;
        turn.rotations.push_back({share * secondsForATurn, Euler(0, share * 360, 0)});
    }
    const AnimationClip clip{.name = "spin", .length = secondsForATurn, .loops = true, .tracks = {turn}};
    object->Add<Animator>(MakeAnimations({clip}))->isCosmetic = true;
}

}  // namespace kerb
