/*
 * Builds a traffic signal as a fixed pole with dark lenses and three separate lamp objects that
 * lie over them. Each lamp covers its lens on both heads, so switching one object lights that
 * colour on the pole and on the arm together. The pole's model and the lamps take the positions of
 * the heads from the same function, which keeps them aligned.
 */
#include "content/models/city/props/signal_head.h"

#include "content/models/city/scenery.h"
#include "content/models/kit/stock_materials.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kSignalSight = 170;
constexpr float kArmHeight = 8.6f;
constexpr float kLensSpacing = 0.8f;
constexpr Color kRed = Rgb(0xFF3428);
constexpr Color kAmber = Rgb(0xFFB820);
constexpr Color kGreen = Rgb(0x30F080);

/// The middles of the two heads. The model looks along +z, at the traffic, and so has the road on its +x.
std::array<Vec3, 2> HeadsOf(float reach) { return {{{0, 4.6f, 0.45f}, {reach, kArmHeight, 0.4f}}}; }

// Row 1 is the top lens, 0 the middle and -1 the bottom. The 0.25 reaches the front of the head's
// box, and `proud` lifts the lens off it.
void AddLens(MeshBuilder& mesh, Vec3 head, int row, float proud, int sides) {
    mesh.Panel(head + Vec3{0, row * kLensSpacing, 0.25f + proud}, EllipseOutline({0.66f, 0.66f}, sides),
               kForward);
}

Shape ModelPole(float reach) {
    MeshBuilder mesh;
    mesh.Paint(Rgb(0x4A545C)).Cone({0, -0.3f, 0}, kUp * (kArmHeight + 0.4f), 0.24f, 0.17f, 4, Caps::None);
    mesh.Cone(kUp * kArmHeight, {reach, kArmHeight, 0}, 0.16f, 0.11f, 4, Caps::None);
    for (const Vec3 head : HeadsOf(reach)) {
        mesh.Paint(Rgb(0x1C2024)).Box(head, {0.9f, 2.5f, 0.5f});
        // The plate is wider than the box by 0.175 on each side and lies behind its front, so it
        // shows as a border.
        mesh.Paint(Rgb(0xF2C030)).Panel(head - kForward * 0.2f, Vec2{1.25f, 2.85f}, kForward);
        // The unlit lenses are 0.02 proud and the lit ones 0.06, so a lamp that is on hides the
        // dark lens beneath.
        AddLens(mesh.Paint(kRed.Shaded(0.3f)), head, 1, 0.02f, 5);
        AddLens(mesh.Paint(kAmber.Shaded(0.3f)), head, 0, 0.02f, 5);
        AddLens(mesh.Paint(kGreen.Shaded(0.25f)), head, -1, 0.02f, 5);
    }
    return mesh.Finish();
}

Ref<Object> AddLamp(Ref<Object> pole, const char* name, Color color, int row, float reach) {
    const Ref<Object> lamp = pole->AddChild(name);
    // Unlike the pole, a lamp is switched during play, so it must not count as static.
    lamp->isStatic = false;
    MeshBuilder lenses(GlowingMaterial());
    for (const Vec3 head : HeadsOf(reach)) {
        AddLens(lenses.Paint(color), head, row, 0.06f, 8);
        const Ref<Flare> flare =
            lamp->AddChild("Flare", head + Vec3{0, row * kLensSpacing, 0.5f})->Add<Flare>();
        flare->color = color;
        flare->isDirectional = true;
    }
    ShowWithin(kSignalSight, lenses.Finish(), lamp)->castsShadow = false;
    lamp->SetActive(false);
    return lamp;
}

}  // namespace

SignalLamps AddSignalHead(Ref<Object> parent, Vec3 foot, float trafficYaw, float reach) {
    const Ref<Object> pole = parent->AddChild("Signal");
    // The model has to look back at the traffic, hence the half turn, which also brings its arm
    // over the road from the right kerb.
    pole->SetPose(foot, Euler(0, trafficYaw + 180, 0));
    pole->isStatic = true;
    ShowWithin(kSignalSight, ModelPole(reach), pole);
    // Only the pole is solid; the arm at 8.6 leaves the road open.
    AddSolidBox(pole, {-0.2f, 0, -0.2f}, {0.2f, 6, 0.2f});
    return {AddLamp(pole, "Red", kRed, 1, reach), AddLamp(pole, "Amber", kAmber, 0, reach),
            AddLamp(pole, "Green", kGreen, -1, reach)};
}

}  // namespace kerb
