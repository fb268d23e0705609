/*
 * Builds the models of street traffic. AddTrafficModel asks ShapesOf for the meshes of a kind,
 * which are built at the first request and then kept, and hangs shell, wheels, lamps and shadow
 * under the given body. BuildCarShapes and BuildScooterShapes fill the same struct, so the steps
 * after them hardly care which it was.
 */
#include "content/models/vehicles/traffic_models.h"

#include <map>

#include "content/models/vehicles/coachwork/lamp_glow.h"
#include "content/models/vehicles/coachwork/wheels.h"
#include "content/models/vehicles/scooter.h"
#include "content/models/vehicles/siren.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr int kLiveryPixels = 512;
constexpr float kWheelDrawDistance = 110;  ///< beyond it a dark wheel arch passes for a wheel
constexpr const char* kLampNames[] = {"light_front_left", "light_front_right", "light_tail_left",
                                      "light_tail_right"};

/// What all vehicles of one kind share.
struct TrafficShapes {
    Shape shell;
    Shape shadow;
    Axles axles;
    Bounds bounds;
    std::vector<LitLens> lamps;  ///< in the order of kLampNames
};

// The colour is fixed per kind because ShapesOf keeps one set of shapes for each. The default
// serves the saloon; a scooter never gets here, as ShapesOf sends it elsewhere.
VehicleDesign DesignOf(TrafficKind kind) {
    switch (kind) {
        case TrafficKind::Hatchback: return HatchbackDesign(Rgb(0xE5392F));
        case TrafficKind::Estate: return EstateDesign(Rgb(0x3E9B63));
        case TrafficKind::Suv: return SuvDesign(Rgb(0xE9EDF2));
        case TrafficKind::Pickup: return PickupDesign(Rgb(0xC8622A));
        case TrafficKind::Truck: return BoxTruckDesign();
        case TrafficKind::Van: return VanDesign(VanLivery::Service);
        default: return SaloonDesign(Rgb(0x2F62C9));
    }
}

TrafficShapes BuildCarShapes(TrafficKind kind) {
    const VehicleDesign design = DesignOf(kind);
    Coachwork coach(
        design, BodyDetail::Street,
        kind == TrafficKind::Van ? VanMaterial(VanLivery::Service) : MakeBodyMaterial(design, kLiveryPixels));
    const Lamps& lamps = design.lamps;
    // Must come before Assemble, which makes the unlit lenses part of the shell.
    coach.AddLenses(BodyView::Rear, lamps.tail, LiveryCell::TailLens, kUnlitLens);
    TrafficShapes shapes{
        coach.Assemble().Finish(), BuildGroundShadow(coach.bounds).Finish(), design.axles, coach.bounds, {}};
    // Left before right and front before tail: AddLamps names the lamps by their index.
    for (const float side : {-1, 1})
        shapes.lamps.push_back(
            BuildLitLens(coach, BodyView::Front, lamps.head, LiveryCell::ClearLens, kIndicatorGlow, side));
    for (const float side : {-1, 1})
        shapes.lamps.push_back(
            BuildLitLens(coach, BodyView::Rear, lamps.tail, LiveryCell::TailLens, kBrakeGlow, side));
    return shapes;
}

TrafficShapes BuildScooterShapes() {
    const MeshBuilder body = BuildScooterBody();
    Bounds bounds = body.Extent();
    // The mesh has no wheels, so its extent stops short of the ground.
    bounds.Include({0, 0, 0});
    bounds.Include({0, 2.7f, 0});  // The rider's head.
    TrafficShapes shapes{body.Finish(), BuildGroundShadow(bounds).Finish(), kScooterAxles, bounds, {}};
    const auto addPair = [&](Vec3 right, BodyView end, Color glow) {
        for (const float side : {-1, 1}) {
            const Vec3 center = right * Vec3{side, 1, 1};
            shapes.lamps.push_back(
                {MeshBuilder(GlowingMaterial()).Paint(glow).Box(center, {0.16f, 0.13f, 0.06f}).Finish(),
                 center, end, glow});
        }
    };
    addPair(kScooterFrontLamp, BodyView::Front, kIndicatorGlow);
    addPair(kScooterTailLamp, BodyView::Rear, kBrakeGlow);
    return shapes;
}

const TrafficShapes& ShapesOf(TrafficKind kind) {
    static std::map<TrafficKind, TrafficShapes> known;
    // Checked first because the arguments of emplace are built before the call, which would make
    // the shapes anew each time. Map entries don't move when others are added, so the returned
    // reference stays good.
    if (!known.contains(kind))
        known.emplace(kind, kind == TrafficKind::Scooter ? BuildScooterShapes() : BuildCarShapes(kind));
    return known.at(kind);
}

void AddLamps(Ref<Object> lights, const TrafficShapes& shapes) {
    for (size_t i = 0; i < shapes.lamps.size(); ++i) {
        const std::string name = kLampNames[i];
        shapes.lamps[i].AddTo(lights, name + "_ind");
        lights->AddChild(name + "_off");  // The unlit lens is part of the shell, which saves a draw.
    }
    AddHeadlampGlow(lights, shapes.lamps[1].center);
}

std::array<Ref<Object>, 4> AddSpinningWheels(Ref<Object> carBody, const Axles& axles, Vec3 offset,
                                             WheelSpin spin) {
    const bool isSingleTrack = axles.halfTrack == 0;
    const float yaw = spin == WheelSpin::Backward ? -90 : 90;
    const MeshBuilder right = BuildWheel(axles, BodyDetail::Street);
    const auto hubs = HubPositions(axles);
    std::array<Ref<Object>, 4> wheels;
    for (size_t i = 0; i < wheels.size(); ++i) {
        const bool isLeft = i % 2 == 0;
        wheels[i] = carBody->AddChild("Wheel", hubs[i] + offset, {0, yaw, 0});
        // With no track width the left and right hubs coincide, so the left object gets both
        // halves of the wheel and the right one stays empty to fill the array.
        if (isSingleTrack && !isLeft) continue;
        MeshBuilder wheel;
        // Turns the mesh by the opposite of the object's yaw, so the wheel looks the same for both
        // spins: with Backward, -90 and 90 cancel. The variable must live until the last Append,
        // as the turn holds while it exists.
        const auto turnedBack = wheel.At(kZero, {0, -yaw, 0});
        wheel.Append(OnSide(right, isLeft ? -1 : 1));
        if (isSingleTrack) wheel.Append(right);
        const auto renderer = wheel.AttachTo(wheels[i]);
        renderer->castsShadow = false;
        renderer->farDistance = kWheelDrawDistance;
    }
    return wheels;
}

VanSirens AddSirens(Ref<Object> shell) {
    constexpr Vec3 kFoot{0, 3.1f, 0.55f};
    const auto lamp = [&](const char* name, float side, Color color) {
        return AddSirenLamp(shell, name, kFoot + kRight * (0.62f * side), color);
    };
    // The order is that of the fields of VanSirens. Blue and red share their places, 0.62 to each
    // side.
    return {AddSirenBar(shell, kFoot), lamp("Siren Blue Left", -1, kSirenBlue),
            lamp("Siren Blue Right", 1, kSirenBlue), lamp("Siren Red Left", -1, kSirenRed),
            lamp("Siren Red Right", 1, kSirenRed)};
}

}  // namespace

// The shell is placed at offset, so what hangs under it, shadow and sirens, needs no shift.
// Wheels, lights and seats are children of carBody and take the offset themselves.
TrafficModel AddTrafficModel(Ref<Object> carBody, TrafficKind kind, Vec3 offset, WheelSpin spin) {
    const TrafficShapes& shapes = ShapesOf(kind);
    TrafficModel model;
    model.shell = shapes.shell.AddTo(carBody, "Shell", offset);
    model.wheels = AddSpinningWheels(carBody, shapes.axles, offset, spin);
    model.bounds = {shapes.bounds.min + offset, shapes.bounds.max + offset};
    AddLamps(carBody->AddChild("Lights", offset), shapes);
    AddGroundShadow(model.shell, shapes.shadow);
    if (kind == TrafficKind::Van) model.sirens = AddSirens(model.shell);
    if (kind == TrafficKind::Scooter) {
        model.riderSeat = carBody->AddChild("Rider Seat", kScooterRiderSeat + offset);
        model.pillionSeat = carBody->AddChild("Pillion Seat", kScooterPillionSeat + offset);
    }
    return model;
}

MaterialPtr VanMaterial(VanLivery livery) {
    static std::map<VanLivery, MaterialPtr> known;
    // A new key gives a null entry, which is filled once; later calls share that material with the
    // shell of the van.
    MaterialPtr& material = known[livery];
    if (!material) material = MakeBodyMaterial(VanDesign(livery), kLiveryPixels);
    return material;
}

std::vector<MaterialPtr> FakeTyreMaterials(TrafficKind kind) {
    std::vector<MaterialPtr> materials;
    // The rims come from ShapesOf, so the first call for a kind may build its shapes.
    for (const float blur : {0.0f, 0.45f, 0.8f})
        materials.push_back(WheelMaterial(ShapesOf(kind).axles.rim, BodyDetail::Street, blur));
    return materials;
}

}  // namespace kerb
