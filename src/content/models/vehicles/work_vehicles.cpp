/*
 * Builds the work vehicles in near detail. Most go through AddCoachbuilt, which makes the body
 * from a design, adds wheels and lamps, lets an Equip function add the parts special to that
 * vehicle, and then assembles the shell. Equip functions put fixed parts into the coach, where
 * they become part of the shell, or hang separate objects under the model's root and store them in
 * the WorkModel for the caller to move or light. Tractor and wagon have builders of their own.
 */
#include "content/models/vehicles/work_vehicles.h"

#include "content/models/vehicles/buses.h"
#include "content/models/vehicles/car_designs.h"
#include "content/models/vehicles/coachwork/lamp_glow.h"
#include "content/models/vehicles/coachwork/wheels.h"
#include "content/models/vehicles/farm_vehicles.h"
#include "content/models/vehicles/player_model.h"
#include "content/models/vehicles/siren.h"
#include "content/models/vehicles/street_designs.h"

namespace kerb {
namespace {

constexpr Color kSteel = Rgb(0xC9CED6);
constexpr Color kFireRed = Rgb(0xD9241F);
constexpr Color kSiteYellow = Rgb(0xF7B21B);
constexpr float kFireTruckRoof = 3.1f;

/// Adds what moves or lights up on one kind of vehicle.
using Equip = void (*)(WorkModel&, Coachwork&);

void AddSirens(WorkModel& model, Vec3 foot) {
    AddSirenBar(model.root, foot);
    model.redSiren = AddSirenLamp(model.root, "Red Siren", foot - kRight * 0.62f, kSirenRed);
    model.whiteSiren = AddSirenLamp(model.root, "White Siren", foot + kRight * 0.62f, Rgb(0xDCEBFF));
}

// The door hangs at its hinge turned by kShut, and the panel inside carries the inverse turn, so
// that a shut door takes the very place it was cut from. Code that swings the door must start from
// kShut, not from zero. Index 0 and side 1 pick the rear door on the right.
void EquipTaxi(WorkModel& model, Coachwork& coach) {
    constexpr Vec3 kShut{270, 270, 0};
    AddCarInterior(coach);
    const MeshBuilder sign = BuildRoofSign(coach, Rgb(0xFFF0B8));
    coach.mesh.Append(sign);
    const CutDoor door = CutCarDoor(coach, 0, 1);
    model.door = model.root->AddChild("Door", door.hinge, kShut);
    door.shape.AddTo(model.door, "Panel")->SetLocalRotation(Inverse(Euler(kShut)));
}

void EquipBus(WorkModel& model, Coachwork& coach) {
    AddBusFittings(model.root, coach, CityBusDesign().displayHeight).displayMaterial->uvOffset = {0, -0.75f};
}

void EquipAmbulance(WorkModel& model, Coachwork&) { AddSirens(model, {0, 3.1f, 0.55f}); }

void EquipTipper(WorkModel& model, Coachwork& coach) {
    constexpr float kWall = 0.12f;
    // In the space of the bed, whose origin is near the tail at z -3.6, so turning the bed tips it
    // about that point. The front wall ends at 4.6 + 0.12 = 4.72, which is 1.12 on the vehicle,
    // just short of the cab at 1.25.
    const Bounds inside = model.loadSpace = {{-1.4f, 0.2f, -0.3f}, {1.4f, 1.3f, 4.6f}};
    const float front = inside.max.z + kWall;
    MeshBuilder bed(SatinMaterial());
    bed.Paint(kSiteYellow.Shaded(0.6f))
        .BoxBetween({inside.min.x, 0.02f, inside.min.z}, {inside.max.x, inside.min.y, inside.max.z});
    bed.Paint(kSiteYellow).BoxBetween({-1.52f, 0.02f, inside.max.z}, {1.52f, 1.75f, front});
    // A canopy over the cab: it rises from 3.28 to 3.42 above the ground, clear of the cab's 3.08
    // roof.
    bed.Beam({0, 1.72f, front - 0.05f}, {0, 1.86f, front + 0.9f}, {3.04f, 0.08f});
    bed.Mirrored([&] {
        const float x = inside.max.x;
        bed.ExtrudeX({{inside.min.z, 0.02f},
                      {front, 0.02f},
                      {front, inside.max.y},
                      {0.3f, inside.max.y},
                      {inside.min.z, 0.6f}},
                     x, x + kWall);
        bed.Paint(kSiteYellow.Shaded(0.82f))
            .BevelBox({x + 0.07f, inside.max.y, (front + 0.3f) / 2}, {0.24f, 0.14f, front - 0.3f}, 0.03f);
        // Five ribs, at 0.5 to 4.5; the wall ends at 4.72.
        for (float z = 0.5f; z < front; z += 1) bed.Box({x + kWall, 0.64f, z}, {0.14f, 1.24f, 0.16f});
    });
    model.bed = bed.AddTo(model.root, "Bed", {0, 1.56f, -3.6f});
    // Belongs to the coach, so it stays down when the bed tips; it fills the slit between the
    // chassis at 1.5 and the bed's floor at 1.58.
    coach.Trim(Rgb(0x2B2E34)).Box({0, 1.52f, -1.4f}, {1.2f, 0.1f, 4.8f});
}

void AddCannon(WorkModel& model, Vec3 foot) {
    // The -90 stands the object's local z axis upright, so a turn about z swings the cannon. The
    // turret's 90 cancels it, and its own y points up again.
    model.cannonSwing = model.root->AddChild("Cannon", foot, {-90, 0, 0});
    MeshBuilder turret(GlossyMaterial());
    turret.Paint(kSteel).Lathe({{0.45f, 0}, {0.42f, 0.14f}, {0.2f, 0.22f}, {0.17f, 0.6f}, {0, 0.6f}});
    turret.Paint(kFireRed).Cylinder({-0.3f, 0.7f, 0}, {0.3f, 0.7f, 0}, 0.22f);
    const Ref<Object> upright = turret.AddTo(model.cannonSwing, "Turret", kZero, {90, 0, 0});
    MeshBuilder barrel(GlossyMaterial());
    barrel.Paint(kSteel).Cone({0, 0, -0.35f}, {0, 0, 1.35f}, 0.15f, 0.1f);
    barrel.Paint(Rgb(0xE0B040)).Cone({0, 0, 1.3f}, {0, 0, 1.65f}, 0.12f, 0.17f);
    // Pivots at 0.7, the axis of the red drum, so raising the barrel turns it within the drum.
    model.cannonBarrel = barrel.AddTo(upright, "Barrel", {0, 0.7f, 0});
    // Just past the muzzle, which ends at 1.65.
    model.nozzle = model.cannonBarrel->AddChild("Nozzle", {0, 0, 1.7f});
}

void EquipFireTruck(WorkModel& model, Coachwork& coach) {
    AddSirens(model, {0, 3.1f, 2.4f});
    AddCannon(model, {0, kFireTruckRoof, 0.3f});
    const float y = kFireTruckRoof + 0.16f;
    // Two ladders, one a side. The rungs are 0.6 wide about x 0.85, from rail to rail at 0.55 and
    // 1.15; nine fit, from -4.3 to -0.7.
    coach.Trim(kSteel, Sheen::Paint).Mirrored([&] {
        for (const float x : {0.55f, 1.15f}) coach.mesh.Box({x, y, -2.5f}, {0.08f, 0.2f, 4.1f});
        for (float z = -4.3f; z < -0.5f; z += 0.45f)
            coach.mesh.Box({0.85f, y, z}, {0.6f, 0.06f, 0.06f}, kFacesButBottom);
    });
}

void PaintShutter(Livery& livery, Interval across) {
    livery.Box(across, {1.65f, 2.85f}, kSteel, 0.05f);
    for (float y = 1.8f; y < 2.8f; y += 0.15f)
        livery.Line({{across.from, y}, {across.to, y}}, 0.02f, kSteel.Shaded(0.62f));
}

VehicleDesign FireTruckDesign() {
    VehicleDesign design = LorryDesign(kFireRed, -4.5f);
    design.hulls.insert(design.hulls.begin() + 1, BoxHull({-4.5f, 1.15f}, {1.4f, kFireTruckRoof}, 1.5f));
    design.bumpers = {.height = {0.55f, 0.95f}, .color = kSteel, .sheen = Sheen::Mirror, .depth = 0.16f};
    design.plate = "FIRE 1";
    design.livery = [](Livery& livery) {
        livery.OnSides([&] {
            livery.Band({1.36f, 1.52f}, kWhite)
                .Text("FIRE RESCUE", {0, 1.0f}, 0.26f, kWhite)
                .Icon("local_fire_department", {2.3f, 1.72f}, 0.36f, kSiteYellow);
            // Three shutters of 1.6 with 0.15 between them, the last ending at 0.85, before the
            // front of the body at 1.15.
            for (const float z : {-4.25f, -2.5f, -0.75f}) PaintShutter(livery, {z, z + 1.6f});
        });
        PaintShutter(livery.On(BodyView::Rear).Checkers({-1.5f, 1.51f}, {1.3f, 1.6f}, 2, kSiteYellow),
                     {-1, 1});
    };
    return design;
}

VehicleDesign TipperDesign() {
    VehicleDesign design = LorryDesign(Rgb(0xF07A1A), -3.7f);
    design.livery = [](Livery& livery) {
        constexpr Color kFrame = Rgb(0x33373E);
        livery.OnSides([&] {
            // The frame colour stops at 1.2, so the cab, from 1.25 on, keeps its orange.
            livery.Box({-4, 1.2f}, {0, 2}, kFrame).Icon("construction", {2.3f, 1.66f}, 0.45f, kWhite);
        });
        livery.On(BodyView::Top).Box({-2, 2}, {-4, 1.2f}, kFrame);
        livery.On(BodyView::Rear).Band({0, 1.55f}, kFrame);
    };
    return design;
}

VehicleDesign RacerDesign() {
    VehicleDesign design = GrandTourerDesign();
    design.paint = Rgb(0x1F74D6);
    return design;
}

WorkModel AddCoachbuilt(Ref<Object> parent, std::string name, const VehicleDesign& design,
                        Equip equip = nullptr) {
    Coachwork coach(design, BodyDetail::Near, MakeBodyMaterial(design, 1024));
    WorkModel model;
    model.root = parent->AddChild(std::move(name));
    model.bounds = coach.bounds;
    model.wheels = AddWheels(model.root, design.axles);
    model.wheelRadii.fill(design.axles.radius);
    const Lamps& lamps = design.lamps;
    for (const Lens& lens : {lamps.tail, lamps.bootBrake})
        coach.AddLenses(BodyView::Rear, lens, LiveryCell::TailLens, kUnlitLens);
    coach.AddLenses(BodyView::Rear, lamps.reverse, LiveryCell::ClearLens);
    const auto brakeLamp = [&](float side) {
        return BuildLitLens(coach, BodyView::Rear, lamps.tail, LiveryCell::TailLens, kBrakeGlow, side)
            .AddTo(model.root, "Brake Lamp");
    };
    model.brakeLamps = {brakeLamp(-1), brakeLamp(1)};
    // Before Assemble, since an Equip function may cut a door or add trim to the coach, and
    // neither would reach the shell afterwards.
    if (equip) equip(model, coach);
    coach.Assemble().AddTo(model.root, "Shell");
    AddGroundShadow(model.root, BuildGroundShadow(coach.bounds).Finish());
    return model;
}

}  // namespace

WorkModel AddWorkVehicle(Ref<Object> parent, WorkVehicle vehicle) {
    switch (vehicle) {
        case WorkVehicle::Hatchback:
            return AddCoachbuilt(parent, "Hatchback", HatchbackDesign(Rgb(0xE5392F)));
        case WorkVehicle::Offroader: return AddCoachbuilt(parent, "Offroader", SuvDesign(Rgb(0x4FA35A)));
        case WorkVehicle::Racer: return AddCoachbuilt(parent, "Racer", RacerDesign());
        case WorkVehicle::Taxi: return AddCoachbuilt(parent, "Taxi", YellowCabDesign(), EquipTaxi);
        case WorkVehicle::DeliveryVan:
            return AddCoachbuilt(parent, "Delivery Van", VanDesign(VanLivery::Parcels));
        case WorkVehicle::Bus: return AddCoachbuilt(parent, "Bus", CityBusDesign().body, EquipBus);
        case WorkVehicle::Ambulance:
            return AddCoachbuilt(parent, "Ambulance", VanDesign(VanLivery::Ambulance), EquipAmbulance);
        case WorkVehicle::Tipper: return AddCoachbuilt(parent, "Tipper", TipperDesign(), EquipTipper);
        case WorkVehicle::FireTruck:
            return AddCoachbuilt(parent, "Fire Truck", FireTruckDesign(), EquipFireTruck);
        case WorkVehicle::Tractor: return AddTractor(parent);
        case WorkVehicle::Wagon: break;
    }
    // The wagon breaks out of the switch, so that the function returns on each path while the
    // switch needs no default.
    return AddWagon(parent);
}

}  // namespace kerb
