/*
 * Models a tractor and a wagon for it to pull, each as a fixed shell with wheels, a hitch and
 * bounds gathered in a WorkModel. Helpers append shapes to a MeshBuilder whose paint and material
 * stay in force until another call changes them, so the order of calls matters. StartModel then
 * turns the builder into the root object, and wheels, lit lamps and hitch are hung on that root as
 * children. Both hitches sit at kHitchHeight, so the drawbar lies level when they meet.
 */
#include "content/models/vehicles/farm_vehicles.h"

#include "content/models/vehicles/coachwork/lamp_glow.h"
#include "content/models/vehicles/coachwork/wheels.h"

namespace kerb {
namespace {

constexpr Color kFarmRed = Rgb(0xD6342A);
constexpr Color kIron = Rgb(0x33373E);
constexpr Color kCream = Rgb(0xF4EEDC);
constexpr Color kPlank = Rgb(0xB98A52);
constexpr RimStyle kFarmRim{.pattern = RimPattern::Lorry, .count = 6, .size = 0.58f, .color = kCream};
// The two ends differ in track, radius and tyre width, so each has its own Axles. AddTractor takes
// hubs 0 and 1 from this one and hubs 2 and 3 from kTractorRear, so the end that each leaves unset
// places no wheel.
constexpr Axles kTractorFront{
    .front = 1.7f, .halfTrack = 1.05f, .radius = 0.68f, .tyreWidth = 0.46f, .rim = kFarmRim};
constexpr Axles kTractorRear{
    .rear = -1.4f, .halfTrack = 1.2f, .radius = 1.1f, .tyreWidth = 0.68f, .rim = kFarmRim};
constexpr Axles kWagonAxles{
    .front = 1.6f, .rear = -1.6f, .halfTrack = 1.2f, .radius = 0.55f, .rim = kFarmRim};
// Shared by the painted housing and the lit lens, so that they stay aligned. This is the
// right-hand lamp; the left one has x negated.
constexpr Vec3 kTractorTailLamp{1.2f, 1.85f, -2.42f};
constexpr float kHitchHeight = 0.8f;

/// A wheel with a tread of slanting bars.
MeshBuilder BuildFarmWheel(const Axles& axles) {
    constexpr int kBars = 14;
    const float x = axles.tyreWidth / 2;
    MeshBuilder wheel = BuildWheel(axles, BodyDetail::Near);
    // Goes back to the wheel's first material and one fixed point of its texture, so the bars need
    // no material of their own.
    wheel.Use(wheel.Materials().front()).Texel({0.02f, 0.02f});
    for (int i = 0; i < kBars * 2; ++i) {
        // Steps of 180 / 14, about 12.9 degrees, give 28 bars, each over half the tyre's width.
        // Odd ones are mirrored in x, so each side has 14, offset by half a gap from those
        // opposite.
        const auto turned = wheel.At(kZero, {180.0f * i / kBars, 0, 0}, {i % 2 == 0 ? 1 : -1, 1, 1});
        wheel.Beam({0, axles.radius - 0.02f, 0.08f}, {x, axles.radius - 0.05f, -0.1f}, {0.1f, 0.12f});
    }
    return wheel;
}

void AddTractorBonnet(MeshBuilder& body) {
    // `width` is half the real width: 0.68 spans 1.36. The four sections below narrow and drop
    // towards the nose.
    const auto section = [](float z, float width, float top) {
        return AcrossZ(RoundCorners({{-width, 1.25f}, {width, 1.25f}, {width, top}, {-width, top}}, 0.22f),
                       {0, 0, z});
    };
    body.Paint(kFarmRed).Loft({section(-0.1f, 0.68f, 2.3f), section(1.6f, 0.62f, 2.22f),
                               section(2.45f, 0.58f, 2.1f), section(2.62f, 0.5f, 1.98f)});
    body.Paint(kIron)
        .Box({0, 1.0f, 0.3f}, {0.9f, 0.6f, 4.5f})
        .BevelBox({0, 0.98f, 2.75f}, {1.1f, 0.46f, 0.45f}, 0.08f);
    // Sits 0.005 ahead of the loft's last section at z 2.62, so that the two flat faces don't
    // flicker through one another.
    body.Panel({0, 1.52f, 2.625f}, RoundedRectOutline({0.76f, 0.4f}, 0.08f), kForward);
    body.Cylinder({-1, kTractorFront.radius, kTractorFront.front},
                  {1, kTractorFront.radius, kTractorFront.front}, 0.14f, 6);
    // Left outside Mirrored because this pipe stands on the right side alone.
    body.Tube({{0.76f, 1.6f, 0.3f}, {0.76f, 3.6f, 0.3f}, {0.76f, 3.8f, 0.15f}}, 0.07f)
        .Cylinder({0.76f, 1.9f, 0.3f}, {0.76f, 2.8f, 0.3f}, 0.13f, 8);
    body.Mirrored([&] {
        body.Paint(kWhite).BevelBox({0.24f, 1.84f, 2.61f}, {0.3f, 0.14f, 0.06f}, 0.025f);
        body.Paint(kCream).Beam({0.67f, 1.98f, 0}, {0.585f, 1.88f, 2.35f}, {0.04f, 0.1f});
        // Gives six slats, from z 0.9 to 2.0. Their outer face at x 0.66 stays proud of the
        // bonnet's side, which tapers from about 0.645 to 0.60 over that stretch.
        for (float z = 0.9f; z < 2.1f; z += 0.22f)
            body.Paint(kIron).Box({0.61f, 1.58f, z}, {0.1f, 0.3f, 0.09f});
    });
}

void AddTractorCab(MeshBuilder& body) {
    // Sill and eaves list the cab's four corners in the same order, because the posts join equal
    // indices and the glass is lofted between equal points. Reordering one list alone would cross
    // the posts and twist the panes.
    const Polyline sill{
        {0.86f, 2.05f, -2.05f}, {0.86f, 2.05f, -0.05f}, {-0.86f, 2.05f, -0.05f}, {-0.86f, 2.05f, -2.05f}};
    const Polyline eaves{
        {0.78f, 3.45f, -1.85f}, {0.78f, 3.45f, -0.25f}, {-0.78f, 3.45f, -0.25f}, {-0.78f, 3.45f, -1.85f}};
    body.Paint(kFarmRed).BevelBox({0, 1.6f, -1.05f}, {1.76f, 0.96f, 2.1f}, 0.08f);
    body.Paint(kCream).BevelBox({0, 3.55f, -1.02f}, {1.95f, 0.24f, 2.1f}, 0.11f);
    body.Paint(Rgb(0xFFA31A)).Cone({-0.65f, 3.66f, -1.7f}, {-0.65f, 3.92f, -1.7f}, 0.12f, 0.09f, 8);
    body.Paint(kIron);
    for (size_t i = 0; i < sill.size(); ++i) body.Beam(sill[i], eaves[i], {0.12f, 0.12f}, Caps::None);
    body.Beam({0, kHitchHeight, -1.9f}, {0, kHitchHeight, -2.9f}, {0.25f, 0.12f});
    body.Mirrored([&] {
        Outline guard = ArcOutline({kTractorRear.rear, kTractorRear.radius}, 1.3f, 25, 150, 7);
        // Runs back from 150 to 25 degrees, so that appending it to the outer arc closes a band
        // without crossing itself. The band is 0.08 thick and starts 0.12 outside the tyre's
        // radius of 1.1.
        const Outline inner = ArcOutline({kTractorRear.rear, kTractorRear.radius}, 1.22f, 150, 25, 7);
        guard.insert(guard.end(), inner.begin(), inner.end());
        // Overhangs the tyre on both sides: 0.68 wide about x 1.2, it spans 0.86 to 1.54.
        body.Paint(kFarmRed).ExtrudeX(guard, 0.8f, 1.58f);
        body.Paint(Rgb(0x7A1014)).Box(kTractorTailLamp + kForward * 0.02f, {0.36f, 0.18f, 0.22f});
    });
    // Comes last because it leaves the builder on the polished material, which later shapes would
    // inherit.
    body.Use(PolishedMaterial())
        .Gradient(Rgb(0x0F1823), 2.05f, Rgb(0x34506B), 3.45f)
        .Loft({sill, eaves}, Caps::None);
}

// The bounds come from the caller and not from the mesh. The ground shadow is built from them too,
// so they must follow any change to the shapes.
WorkModel StartModel(Ref<Object> parent, std::string name, const MeshBuilder& body, const Bounds& bounds) {
    WorkModel model;
    model.root = parent->AddChild(std::move(name));
    model.bounds = bounds;
    body.AddTo(model.root, "Shell");
    AddGroundShadow(model.root, BuildGroundShadow(bounds).Finish());
    return model;
}

/// The running gear stays level under a tipping bed: its frame, axles and drawbar.
MeshBuilder BuildWagonChassis(Vec3 eye) {
    MeshBuilder chassis;
    // The mirrored halves of the drawbar meet at the eye as long as eye.x is 0.
    chassis.Mirrored([&] {
        chassis.Paint(kIron)
            .Box({0.7f, 0.92f, 0}, {0.18f, 0.55f, 4.6f})
            .Beam({0.7f, kHitchHeight, 2.2f}, eye, {0.12f, 0.12f});
    });
    // The 0.55 repeats kWagonAxles.radius; change them together to keep the axles at hub height.
    for (const float z : {kWagonAxles.front, kWagonAxles.rear})
        chassis.Cylinder({-1.1f, 0.55f, z}, {1.1f, 0.55f, z}, 0.12f, 6);
    return chassis;
}

}  // namespace

WorkModel AddTractor(Ref<Object> parent) {
    MeshBuilder body(GlossyMaterial());
    AddTractorBonnet(body);
    AddTractorCab(body);
    WorkModel model = StartModel(parent, "Tractor", body, {{-1.55f, 0, -2.5f}, {1.55f, 3.7f, 3.0f}});
    for (size_t i = 0; i < model.wheels.size(); ++i) {
        const Axles& axles = i < 2 ? kTractorFront : kTractorRear;
        const Vec3 hub = HubPositions(axles)[i];
        model.wheels[i] = OnSide(BuildFarmWheel(axles), hub.x).AddTo(model.root, "Wheel", hub);
        model.wheelRadii[i] = axles.radius;
    }
    const auto brakeLamp = [&](float side) {
        // The housing's rear face is at z -2.42 + 0.02 - 0.11 = -2.51, so the lens at -2.52 lies
        // just behind it.
        const Vec3 center = kTractorTailLamp * Vec3{side, 1, 1} - kForward * 0.1f;
        const Shape lens = MeshBuilder(GlowingMaterial())
                               .Paint(kBrakeGlow)
                               .Panel(center, Vec2{0.36f, 0.18f}, -kForward)
                               .Finish();
        return LitLens{lens, center, BodyView::Rear, kBrakeGlow}.AddTo(model.root, "Brake Lamp");
    };
    model.brakeLamps = {brakeLamp(-1), brakeLamp(1)};
    model.hitch = model.root->AddChild("Hitch", {0, kHitchHeight, -2.85f});
    return model;
}

WorkModel AddWagon(Ref<Object> parent) {
    // The floor's top and the boards' inner faces, at x 1.4 and z 2.6, coincide with this box,
    // which becomes the load space. Move them together.
    const Bounds inside{{-1.4f, 1.35f, -2.6f}, {1.4f, 2.05f, 2.6f}};
    constexpr Vec3 kEye{0, kHitchHeight, 4.5f};
    MeshBuilder body;
    body.Paint(kPlank.Shaded(0.8f)).BoxBetween({-1.5f, 1.18f, -2.7f}, {1.5f, inside.min.y, 2.7f});
    // Two rows of boards, 1.37 to 1.67 and 1.73 to 2.03, leave a gap of 0.06. The test against 1.6
    // gives the upper row the lighter shade.
    for (const float y : {1.52f, 1.88f}) {
        body.Paint(kPlank.Shaded(y > 1.6f ? 1.05f : 0.95f));
        for (const float z : {-2.65f, 2.65f}) body.Box({0, y, z}, {2.8f, 0.3f, 0.1f});
        for (const float x : {-1.45f, 1.45f}) body.Box({x, y, 0}, {0.1f, 0.3f, 5.4f});
    }
    body.Mirrored([&] {
        for (const float z : {-2.62f, -0.9f, 0.9f, 2.62f})
            body.Paint(kFarmRed).Box({1.52f, 1.62f, z}, {0.1f, 0.96f, 0.18f});
    });
    WorkModel model = StartModel(parent, "Wagon", body, {{-1.55f, 0, -2.7f}, {1.55f, inside.max.y, 2.7f}});
    BuildWagonChassis(kEye).AddTo(model.root, "Chassis");
    model.wheels = AddWheels(model.root, kWagonAxles);
    model.wheelRadii.fill(kWagonAxles.radius);
    model.loadSpace = inside;
    // This hitch lies ahead of the origin and the tractor's behind it, so a wagon coupled in line
    // has its origin 2.85 + 4.5 = 7.35 behind the tractor's.
    model.hitch = model.root->AddChild("Hitch", kEye);
    return model;
}

}  // namespace kerb
