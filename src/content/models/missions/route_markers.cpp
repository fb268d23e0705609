/*
 * Builds the glowing signs that guide a player: a beacon on the road, an arrow on an object and
 * two flat shapes for the radar. Each function fills its own MeshBuilder and hands it over as a
 * single mesh with its shadow turned off. Nothing outlives a call but one translucent material,
 * which the beacons share.
 */
#include "content/models/missions/route_markers.h"

#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"
#include "content/ui/theme.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

Ref<Object> AddWithoutShadow(const MeshBuilder& mesh, Ref<Object> parent, std::string name) {
    const Ref<Object> added = mesh.AddTo(parent, std::move(name));
    added->Get<MeshRenderer>()->castsShadow = false;
    return added;
}

Ref<Object> AddRadarSign(Ref<Object> parent, std::string name, const Outline& outline, Color color) {
    MeshBuilder sign(GlowingMaterial());
    // Each side gets an ink plate and, 0.05 in front of it, the same outline in colour at 0.72 of
    // the size, so the ink shows as a border. The scale ends with each pass, so the second plate
    // is full size again.
    for (const Vec3 side : {kForward, -kForward}) {
        sign.Paint(Theme::kInk).Panel(kZero, outline, side);
        const auto inner = sign.At(kZero, kZero, {0.72f, 0.72f, 1});
        sign.Paint(color).Panel(side * 0.05f, outline, side);
    }
    return AddWithoutShadow(sign, parent, std::move(name));
}

}  // namespace

Ref<Object> AddBeacon(Ref<Object> parent, const MarkerLook& look, float radius) {
    constexpr int kSides = 32;
    constexpr float kAboveRoad = 0.12f;
    constexpr float kGlowHeight = 4.5f;
    constexpr Vec3 kSignCentre{0, 7.4f, 0};
    constexpr float kSignRadius = 1.7f;
    static const MaterialPtr light =
        MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .isTwoSided = true});
    const TexturePtr face = PaintPicture(128, 128, [look](Painter& p) {
        p.Fill(Theme::kInk).Icon(look.icon, {64, 64}, 96, look.color);
    });

    MeshBuilder beacon(GlowingMaterial());
    beacon.Paint(look.color)
        .Cylinder(kSignCentre - kForward * 0.25f, kSignCentre + kForward * 0.25f, kSignRadius, 24);
    beacon.Lathe({{radius, kAboveRoad}, {radius - 0.45f, kAboveRoad}}, kSides);
    beacon.Use(MakeMaterial({.texture = face, .shading = Shading::Unlit})).Paint(kWhite);
    // The faces stand 0.04 clear of the disc's ends. They are 1.7 * 1.65 = 2.8 across on a disc of
    // 3.4, which leaves a coloured rim of about 0.3.
    for (const Vec3 side : {kForward, -kForward})
        beacon.Panel(kSignCentre + side * 0.29f, EllipseOutline(Vec2(kSignRadius * 1.65f), 24), side);
    // This floor of light lies at 0.096, under the ring at 0.12, so the two don't fight for the
    // same depth.
    beacon.Use(light)
        .Paint(look.color.WithAlpha(0.2f))
        .Lathe({{radius, kAboveRoad * 0.8f}, {0, kAboveRoad * 0.8f}}, kSides);
    beacon.Gradient(look.color.WithAlpha(0.5f), 0, look.color.WithAlpha(0), kGlowHeight);
    beacon.Lathe({{radius, kAboveRoad}, {radius, kGlowHeight}}, kSides);
    return AddWithoutShadow(beacon, parent, "Beacon");
}

void AttachCompassArrow(Ref<Object> object) {
    const Outline plan{{0, 1.3f},       {0.95f, 0},     {0.36f, 0.1f}, {0.36f, -1.1f},
                       {-0.36f, -1.1f}, {-0.36f, 0.1f}, {-0.95f, 0}};
    MeshBuilder arrow(GlowingMaterial());
    const auto raised = arrow.At(kZero, {-24, 0, 0});  // Level, a chase camera would see only its edge.
    arrow.Paint(Theme::kYellow).Crease(0).ExtrudeY(plan, -0.14f, 0.14f);
    // Shade is painted in by the way a face looks: 1.04 for straight up, 0.62 for upright and 0.2
    // for straight down.
    arrow.Shade([](Vec3, Vec3 normal) { return 0.62f + 0.42f * normal.y; });
    arrow.AttachTo(object)->castsShadow = false;
}

Ref<Object> AddRadarDot(Ref<Object> parent, Color color) {
    return AddRadarSign(parent, "Radar Dot", EllipseOutline({1, 1}, 16), color);
}

Ref<Object> AddRadarArrow(Ref<Object> parent, Color color) {
    return AddRadarSign(parent, "Radar Arrow", {{0, 0.6f}, {0.45f, -0.45f}, {0, -0.25f}, {-0.45f, -0.45f}},
                        color);
}

}  // namespace kerb
