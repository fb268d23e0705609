/*
 * Builds a round room with a raised stand in the middle, as one mesh in a glowing material, and
 * returns its root, a turntable on the stand and a viewpoint that looks at it. Room and stand
 * share one builder, so they are drawn together. The shading is painted into the mesh by position,
 * and a single point lamp is added beside it.
 */
#include "content/models/city/places/forecourts.h"
#include "content/models/kit/stock_materials.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kRoomRadius = 30;
constexpr float kStandRadius = 6.2f;
constexpr float kStandHeight = 0.4f;
constexpr Color kYellow = Rgb(0xFFC629);

void AddRoom(MeshBuilder& mesh) {
    mesh.Paint([](Vec3 p) { return Lerp(Rgb(0x66768E), Rgb(0x232A35), SmoothStep(5, 24, Length(p))); });
    // The colour is worked out from each point's distance to the middle, so the extra rings at 20,
    // 14 and 10 give the fade more points to follow.
    mesh.Lathe({{kRoomRadius, 0}, {20, 0}, {14, 0}, {10, 0}, {kStandRadius, 0}}, 32);
    mesh.Gradient(Rgb(0x3C4C68), 0, Rgb(0x14181F), 14)
        .Lathe({{0, 24}, {kRoomRadius, 14}, {kRoomRadius, 0}}, 32);
    mesh.Paint(kYellow).Lathe({{kRoomRadius - 0.2f, 0.5f}, {kRoomRadius - 0.2f, 0.3f}}, 32);
    mesh.Gradient(Rgb(0xC8DCF8), 1, Rgb(0x2C3850), 12);
    // Steps of 11.25 degrees set 32 strips of light, one to each side of the wall.
    for (float yaw = 0; yaw < 360; yaw += 11.25f) {
        const auto side = mesh.At(kZero, {0, yaw, 0});
        mesh.Panel({0, 6.5f, kRoomRadius - 0.4f}, Vec2{0.3f, 11}, -kForward);
    }
}

void AddStand(MeshBuilder& mesh) {
    mesh.Paint(Rgb(0x14181F)).Lathe({{kStandRadius, 0}, {kStandRadius, kStandHeight}}, 48);
    mesh.Paint(kYellow).Lathe({{kStandRadius, kStandHeight}, {kStandRadius - 0.2f, kStandHeight}}, 48);
    mesh.Paint([](Vec3 p) { return Lerp(Rgb(0xE4EAF2), Rgb(0x98A6BA), Length(p) / kStandRadius); });
    mesh.Lathe({{kStandRadius - 0.2f, kStandHeight}, {0, kStandHeight}}, 48);
}

}  // namespace

ShowroomSet AddShowroom(Vec3 position) {
    const Ref<Object> root = NewObject("Showroom", position);
    MeshBuilder mesh(GlowingMaterial());
    AddRoom(mesh);
    AddStand(mesh);
    const Ref<MeshRenderer> renderer = mesh.AttachTo(root);
    renderer->castsShadow = false;
    renderer->farDistance = 2 * kRoomRadius;

    const Ref<Light> lamp = root->AddChild("Lamp", {3, 8, 8})->Add<Light>(LightKind::Point);
    lamp->range = 28;

    const Ref<Object> viewpoint = root->AddChild("Viewpoint", {0, 4, 15.5f});
    // The viewpoint aims at a world position, so the root must already be in place.
    viewpoint->LookAt(root->ToWorld(kUp * 1.2f));
    return {root, root->AddChild("Turntable", kUp * kStandHeight), viewpoint};
}

}  // namespace kerb
