#include "content/models/vehicles/cockpit.h"

#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"
#include "content/models/vehicles/car_designs.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

struct CabLayout {
    Vec3 eye;
    Vec3 screenFoot;  ///< the windscreen's lower right corner
    Vec3 screenHead;  ///< and its upper right one
    float screenBow;  ///< how far its middle stands ahead of its corners
    float wheelTilt;  ///< degrees by which the wheel leans away from upright
    float rimRadius;
    Color trim;
};

constexpr CabLayout kCarCab{
    {-0.62f, 1.96f, -0.05f}, {1.36f, 1.46f, 1.6f}, {1.2f, 2.42f, 0.85f}, 0.3f, 20, 0.28f, Rgb(0xB98A5C)};
constexpr CabLayout kBusCab{
    {-0.95f, 3.0f, 6.3f}, {1.85f, 2.42f, 7.85f}, {1.8f, 3.72f, 7.7f}, 0.25f, 42, 0.33f, Rgb(0x3B6FB8)};

constexpr Vec3 kHubFromEye{0, -0.56f, 0.85f};  ///< low enough that the dials show whole above the hub
constexpr float kDashFace = 1.16f;             ///< ahead of the eye
/// The player's camera leans in from the driver's eye, near enough that the dials read at a glance in a
/// small window, and looks down far enough that they stay clear of the screen's bottom edge.
constexpr float kLeanIn = 0.15f;
constexpr float kCameraPitch = 6;  ///< degrees

constexpr Color kDash = Rgb(0x3D424B);
constexpr Color kLeather = Rgb(0x2A2D33);
constexpr Color kHeadlining = Rgb(0x8E9097);
constexpr Color kAlloy = Rgb(0xC4CAD3);

constexpr Vec2 kPanelAtlas{512, 256};
constexpr Rect kDialsCell{0, 0, 320, 128};
constexpr Rect kRadioCell{0, 128, 256, 128};
constexpr Rect kVentCell{320, 0, 128, 64};
constexpr Rect kLicenceCell{320, 128, 160, 100};

void PaintRadio(Painter& p) {
    p.Fill(Rgb(0x171A20)).Box({10, 10, 236, 66}, Rgb(0x0C2233), 6).Icon("radio", {40, 43}, 36, Rgb(0x6FD3FF));
    p.Text("101.5", {132, 43}, 36, Rgb(0x6FD3FF), Font::Meter).Text("FM", {220, 52}, 18, Rgb(0x6FD3FF));
    for (const float x : {30.0f, 226.0f})
        p.Disc({x, 102}, 17, Rgb(0x9AA2AE)).Disc({x, 102}, 13, Rgb(0x2B2F37));
    for (float x = 60; x < 190; x += 36) p.Box({x, 92, 29, 20}, Rgb(0x414753), 4);
}

void PaintPanels(Painter& p) {
    p.Fill(Rgb(0x14171C));  // The dials' cell stays bare, for the working dials stand before it.
    PaintRadio(p.Within(kRadioCell));
    p.Within(kVentCell).Frame({0, 0, 128, 64}, 4, Rgb(0x7C838E), 10);
    for (float y = 16; y < 56; y += 11) p.Line({10, y}, {118, y}, 4, Rgb(0x444A54));
    p.Within(kLicenceCell)
        .Fill(Rgb(0xD9D6CC))
        .Box({0, 0, 160, 26}, Rgb(0xE0A91F))
        .Text("LICENCE", {80, 13}, 18, Rgb(0x14181F));
    p.Box({10, 34, 50, 58}, Rgb(0x8FA6BF), 4).Icon("person", {35, 66}, 54, Rgb(0x2B3848));
    for (float y = 44; y < 90; y += 17) p.Line({72, y}, {148, y}, 5, Rgb(0x7C838E));
}

/// The panels are lit from behind, so they can be read at night.
const MaterialPtr& PanelMaterial() {
    static const MaterialPtr material =
        MakeMaterial({.texture = PaintTexture(512, 256, PaintPanels), .shading = Shading::Unlit});
    return material;
}

/// Glows a little, as a cabin does from the light that bounces around in it.
const MaterialPtr& CabinMaterial() {
    static const MaterialPtr material = MakeMaterial({.gloss = 0.12f, .emission = Rgb(0x0C0C0D)});
    return material;
}

/// How far the windscreen stands ahead of its corners at `x`.
float BowAt(const CabLayout& cab, float x) {
    return cab.screenBow * (1 - x * x / (cab.screenFoot.x * cab.screenFoot.x));
}

/// Rows across the cabin, one for each (z, y) of `section`; those marked by `bows` follow the windscreen's
/// curve.
std::vector<Polyline> Across(const CabLayout& cab, float halfWidth, const Outline& section,
                             const std::vector<float>& bows) {
    constexpr int kSteps = 10;
    std::vector<Polyline> rows(section.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int i = 0; i <= kSteps; ++i) {
            const float x = Lerp(-halfWidth, halfWidth, static_cast<float>(i) / kSteps);
            rows[row].push_back({x, section[row].y, section[row].x + BowAt(cab, x) * bows[row]});
        }
    }
    return rows;
}

/// The dashboard's upper edge, and the plane of its face.
float DashTop(const CabLayout& cab) { return cab.eye.y - 0.42f; }
float DashFace(const CabLayout& cab) { return cab.eye.z + kDashFace; }

/// The middle of the dials' panel, and its size.
Vec3 DialsCentre(const CabLayout& cab) { return {cab.eye.x, DashTop(cab) - 0.09f, DashFace(cab) - 0.035f}; }
constexpr Vec2 kDialsSize{0.66f, 0.275f};
/// Between the wheel's rim and the driver's hands, above its hub.
constexpr Vec2 kDialsInSight{0.52f, 0.25f};

void AddDashboard(MeshBuilder& mesh, const CabLayout& cab) {
    const float face = DashFace(cab);
    const float top = DashTop(cab);
    const Vec3 foot = cab.screenFoot;
    const float half = foot.x + 0.06f;
    mesh.Gradient(kDash.Shaded(0.4f), top - 0.8f, kDash, top - 0.1f).Crease(80);
    mesh.Sheet(Across(cab, half,
                      {{face + 0.3f, top - 1.1f},
                       {face + 0.03f, top - 0.55f},
                       {face, top - 0.32f},
                       {face, top - 0.08f},
                       {face + 0.04f, top - 0.01f},
                       {face + 0.2f, top + 0.015f},
                       {foot.z + 0.04f, foot.y}},
                      {0, 0, 0, 0, 0, 0, 1}));
    mesh.Paint(cab.trim).BevelBox({0, top - 0.2f, face}, {half * 2, 0.17f, 0.05f}, 0.02f);
    mesh.Paint(kAlloy).Box({0, top - 0.3f, face - 0.01f}, {half * 2, 0.015f, 0.04f});
    mesh.Paint(kLeather).BevelBox({0.12f, top - 0.24f, face}, {0.58f, 0.5f, 0.14f}, 0.04f);

    const auto cowl = [&](float z, Vec2 size) {
        return AcrossZ(SquircleOutline(size, 3.5f, 20), {cab.eye.x, top - 0.09f, face + z});
    };
    mesh.Paint(kLeather).Loft(
        {cowl(-0.03f, {0.64f, 0.27f}), cowl(-0.1f, {0.66f, 0.29f}), cowl(-0.1f, {0.71f, 0.34f}),
         cowl(0.1f, {0.72f, 0.33f}), cowl(0.4f, {0.5f, 0.12f})},
        Caps::None);

    const auto panel = [&](Rect cell, Vec3 at, const Outline& outline) {
        mesh.Cell(AtlasCell(cell, kPanelAtlas)).Panel(at + Vec3{0, top, face}, outline, -kForward);
    };
    const MeshBuilder::Scope scope(mesh);
    mesh.Use(PanelMaterial()).Paint(kWhite);
    mesh.Cell(AtlasCell(kDialsCell, kPanelAtlas))
        .Panel(DialsCentre(cab), SquircleOutline(kDialsSize, 3.5f, 20), -kForward);
    panel(kRadioCell, {0.12f, -0.3f, -0.074f}, RoundedRectOutline({0.48f, 0.24f}, 0.02f));
    const Outline vent = RoundedRectOutline({0.22f, 0.11f}, 0.02f);
    for (const float x : {0.0f, 0.24f}) panel(kVentCell, {x, -0.1f, -0.074f}, vent);
    for (const float x : {0.2f - foot.x, foot.x - 0.2f}) panel(kVentCell, {x, -0.19f, -0.03f}, vent);
    panel(kLicenceCell, {0.66f, -0.19f, -0.03f}, RoundedRectOutline({0.24f, 0.15f}, 0.01f));
}

/// Where a wing mirror's housing stands, on the side of `side` (1 to the right, -1 to the left).
Vec3 WingMirrorAt(const CabLayout& cab, float side) {
    return {side * (cab.screenFoot.x + 0.3f), cab.screenFoot.y + 0.16f, cab.screenFoot.z - 0.2f};
}

/// A wing mirror shows its own side of the rear mirror's picture, which is near enough to what it would see
/// for nothing more to draw. Its glass is wider for its height than a third of that picture.
Ref<MeshRenderer> AddWingMirrorGlass(Ref<Object> root, const CabLayout& cab, float side) {
    constexpr Vec2 kGlass{0.27f, 0.15f};
    constexpr float kShare = kGlass.x / kGlass.y / 3;  ///< of the rear mirror's picture, which is 3 by 1
    MeshBuilder glass(MakeMaterial(
        {.shading = Shading::Unlit, .uvScale = {kShare, 1}, .uvOffset = {side < 0 ? 0 : 1 - kShare, 0}}));
    const Vec3 center = WingMirrorAt(cab, side) - kForward * 0.063f;
    const auto renderer = glass.Panel(kZero, RoundedRectOutline(kGlass, 0.04f), -kForward)
                              .AttachTo(root->AddChild("Wing Mirror", center));
    renderer->castsShadow = false;
    return renderer;
}

/// Pillars, doors, roof and floor.
void AddCabin(MeshBuilder& mesh, const CabLayout& cab) {
    const Vec3 foot = cab.screenFoot;
    const Vec3 head = cab.screenHead;
    const float back = cab.eye.z - 0.7f;
    const float floor = cab.eye.y - 1.4f;
    const Outline roof{{head.z + 0.03f, head.y - 0.03f},
                       {head.z - 0.04f, head.y - 0.04f},
                       {head.z - 0.2f, head.y + 0.05f},
                       {back, head.y + 0.08f}};
    mesh.Paint(kHeadlining).Sheet(Across(cab, head.x + 0.1f, roof, {0.7f, 0.7f, 0.7f, 0}));
    mesh.Paint(kLeather.Shaded(0.6f)).Panel({0, floor, cab.eye.z + 0.6f}, Vec2{foot.x * 2.1f, 2.6f}, kUp);
    mesh.Mirrored([&] {
        const Vec3 bend = Lerp(foot, head, 0.55f) + Vec3{0.025f, 0.025f, 0.025f};
        mesh.Paint(kHeadlining.Shaded(0.9f));
        mesh.Tube({foot - Vec3{0, 0.1f, -0.06f},
                   bend,
                   head,
                   {head.x, head.y + 0.04f, head.z - 0.35f},
                   {head.x, head.y + 0.04f, back}},
                  {0.085f, 0.055f, 0.065f, 0.08f, 0.08f}, 8, Caps::None);
        mesh.Paint(kDash).BevelBox({foot.x + 0.03f, foot.y - 0.09f, (foot.z + back) / 2},
                                   {0.2f, 0.2f, foot.z - back}, 0.06f);
        mesh.Paint(cab.trim.Shaded(0.8f))
            .BoxBetween({foot.x, floor, back}, {foot.x + 0.1f, foot.y - 0.1f, foot.z}, kFaceLeft);
        const Vec3 wingMirror = WingMirrorAt(cab, 1);
        mesh.Paint(kLeather)
            .BevelBox(wingMirror, {0.34f, 0.22f, 0.12f}, 0.05f)
            .Beam(wingMirror - kUp * 0.08f, foot - kForward * 0.2f, {0.08f, 0.05f});
    });
}

Ref<Object> AddSteeringWheel(Ref<Object> root, const CabLayout& cab) {
    const float radius = cab.rimRadius;
    const Ref<Object> column =
        root->AddChild("Steering Column", cab.eye + kHubFromEye, {cab.wheelTilt - 90, 0, 0});
    MeshBuilder stalks(CabinMaterial());
    stalks.Paint(kLeather.Shaded(0.8f)).Cone({0, -0.04f, 0}, {0, -0.45f, 0}, 0.06f, 0.1f, 10, Caps::None);
    stalks.Mirrored([&] { stalks.Cone({0, -0.14f, 0}, {0.24f, -0.11f, 0.05f}, 0.01f, 0.017f, 6); });
    stalks.AttachTo(column)->castsShadow = false;

    MeshBuilder wheel(SatinMaterial());
    wheel.Paint(kLeather).Torus(kZero, radius, 0.029f, 32, 8);
    wheel.Loft({AcrossY(SquircleOutline({0.24f, 0.19f}, 3, 16), {0, -0.05f, 0}),
                AcrossY(SquircleOutline({0.23f, 0.18f}, 3, 16), {0, 0.01f, 0}),
                AcrossY(SquircleOutline({0.17f, 0.12f}, 3, 16), {0, 0.03f, 0})});
    wheel.Mirrored([&] {
        wheel.Paint(kLeather).ExtrudeY({{0.08f, 0.06f}, {radius, 0.035f}, {radius, -0.025f}, {0.08f, -0.05f}},
                                       -0.025f, 0);
        wheel.Paint(kAlloy.Shaded(0.6f)).BevelBox({0.17f, 0, 0.006f}, {0.07f, 0.016f, 0.045f}, 0.007f);
        wheel.Beam({0.06f, -0.015f, -0.06f}, {0.03f, -0.01f, -radius}, {0.025f, 0.02f});
    });
    wheel.Cylinder({0, 0.025f, 0}, {0, 0.034f, 0}, 0.036f, 14)
        .Paint(kTaxiYellow)
        .Cylinder({0, 0.03f, 0}, {0, 0.037f, 0}, 0.027f, 14);
    const Ref<Object> object = column->AddChild("Steering Wheel");
    wheel.AttachTo(object)->castsShadow = false;
    return object;
}

Ref<MeshRenderer> AddRearMirror(Ref<Object> root, MeshBuilder& cabin, const CabLayout& cab) {
    constexpr Vec2 kGlass{0.45f, 0.15f};
    // Forward with the camera, so that it hangs where the driver sees it: any nearer, it would run under the
    // switches in the top right corner.
    const Vec3 center{cab.eye.x + 0.6f, cab.screenHead.y - 0.21f, cab.screenHead.z + 0.15f + kLeanIn};
    cabin.Paint(kLeather).Cylinder(center + kForward * 0.03f, center + Vec3{0, 0.22f, 0.03f}, 0.018f, 6,
                                   Caps::None);
    {
        const auto scope = cabin.At(center);
        cabin.ExtrudeZ(RoundedRectOutline(kGlass + 0.03f, 0.05f), 0.004f, 0.05f);
    }
    MeshBuilder glass(MakeMaterial({.shading = Shading::Unlit}));
    const auto renderer = glass.Panel(kZero, RoundedRectOutline(kGlass, 0.04f), -kForward)
                              .AttachTo(root->AddChild("Mirror", center));
    renderer->castsShadow = false;
    return renderer;
}

Ref<Object> AddWiper(Ref<Object> root, const CabLayout& cab, float x) {
    const Vec3 slope = cab.screenHead - cab.screenFoot;
    const float length = Length(slope) * 0.72f;
    const Vec3 pivot{x, cab.screenFoot.y + 0.005f, cab.screenFoot.z + cab.screenBow + 0.05f};
    const Ref<Object> mount =
        root->AddChild("Wiper Mount", pivot, {-Degrees(std::atan2(slope.y, slope.z)), 0, 0});
    MeshBuilder wiper;
    wiper.Paint(Rgb(0x15171B)).Beam(kZero, {-length * 0.62f, 0, 0.04f}, {0.02f, 0.02f});
    wiper.Beam({-length * 0.25f, 0.01f, 0.015f}, {-length, 0.01f, 0.02f}, {0.025f, 0.02f});
    const Ref<Object> object = mount->AddChild("Wiper");
    wiper.AttachTo(object)->castsShadow = false;
    return object;
}

class Bonnet : public Component {
    void OnEnable() override {
        const auto paint = object->Root()->GetInChildren<BodyPaint>(Inactive::Include);
        object->Get<MeshRenderer>()->tint = paint ? paint->color : kTaxiYellow;
    }
};

void AddBonnet(Ref<Object> root, const CabLayout& cab) {
    const Vec3 foot = cab.screenFoot;
    std::vector<Polyline> rows = Across(cab, foot.x + 0.04f,
                                        {{foot.z, foot.y - 0.01f},
                                         {foot.z + 0.7f, foot.y + 0.02f},
                                         {foot.z + 1.3f, foot.y - 0.03f},
                                         {foot.z + 1.6f, foot.y - 0.2f}},
                                        {1, 1, 1, 1});
    for (Polyline& row : rows) {
        for (Vec3& point : row) point.y -= 0.16f * std::pow(std::abs(point.x) / foot.x, 5.0f);
    }
    const auto bonnet = MeshBuilder(GlossyMaterial()).Sheet(rows).AttachTo(root->AddChild("Bonnet"));
    bonnet->castsShadow = false;
    bonnet->object->Add<Bonnet>();
}

Cockpit AddCockpit(Ref<Object> parent, std::string name, const CabLayout& cab) {
    Cockpit cockpit;
    const Ref<Object> root = cockpit.root = parent->AddChild(std::move(name));
    MeshBuilder cabin(CabinMaterial());
    AddDashboard(cabin, cab);
    AddCabin(cabin, cab);
    cockpit.mirrorGlass = AddRearMirror(root, cabin, cab);
    cockpit.wingGlasses = {AddWingMirrorGlass(root, cab, -1), AddWingMirrorGlass(root, cab, 1)};
    cabin.AttachTo(root)->castsShadow = false;  // The sun's shadows are too coarse for something this near.
    cockpit.eye = root->AddChild("Eye", cab.eye + kForward * kLeanIn, {kCameraPitch, 0, 0});
    cockpit.seat = root->AddChild("Seat", cab.eye + Vec3{0, -1.04f, 0.1f});
    cockpit.wheel = AddSteeringWheel(root, cab);
    cockpit.rimRadius = cab.rimRadius;
    cockpit.dials = root->AddChild("Dials", DialsCentre(cab) - kForward * 0.004f, {270, 0, 0});
    cockpit.dialsInSight = kDialsInSight;
    cockpit.wipers = {AddWiper(root, cab, cab.eye.x + 0.4f), AddWiper(root, cab, cab.screenFoot.x * 0.6f)};
    return cockpit;
}

}  // namespace

Cockpit AddCarCockpit(Ref<Object> parent) {
    const Cockpit cockpit = AddCockpit(parent, "Car Cockpit", kCarCab);
    AddBonnet(cockpit.root, kCarCab);
    return cockpit;
}

Cockpit AddBusCockpit(Ref<Object> parent) { return AddCockpit(parent, "Bus Cockpit", kBusCab); }

}  // namespace kerb
