/*
 * Assembles the player's car from a shell, cut-out doors, wheels, lamps, seats, a roof sign and
 * the markers where people walk and sit, and enters the parts in a Ridu2017CarPrefab.
 * BuildPlayerTaxi sets the order: the chassis comes first because it makes the prefab and its
 * lights, then interior, doors and sign work on the same Coachwork. Assemble comes last and turns
 * what has gathered there into the shell, so trim has to be added before it.
 */
#include "content/models/vehicles/player_model.h"

#include "career/jobs/client_pathfinding.h"
#include "career/vehicle/car_prefab.h"
#include "career/vehicle/taxi_door.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/coachwork/wheels.h"
#include "content/models/vehicles/cockpit.h"
#include "content/models/vehicles/player_lamps.h"
#include "opening/car_door.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

// The hips of whoever sits there.
constexpr Vec3 kDriverSeat{-0.66f, 0.86f, 0.05f};
// The right-hand rear place. Its height and z also position the whole rear bench in
// AddCarInterior.
constexpr Vec3 kClientSeat{0.66f, 0.86f, -1.05f};
constexpr float kFloorHeight = 0.5f;
constexpr float kClientStandHeight = 0.11f;  ///< of a waiting client's root above the road
constexpr float kDriverDoorSwing = 60;

constexpr Color kLining = Rgb(0x3A3D44);
constexpr Color kUpholstery = Rgb(0xA87B52);
constexpr Color kSteel = Rgb(0xC9CED6);

/// A direct child of the body, so that the rebuild finds the car's root three levels above it.
Ref<Object> AddCollisionBody(Ref<Object> car, const Coachwork& coach) {
    constexpr float kKerbClearance = 0.5f;
    Bounds box = coach.bounds;
    // Lets kerbs pass under the box. Size and centre are read afterwards, so the box shrinks from
    // below and its top stays put.
    box.min.y = kKerbClearance;
    const Ref<Object> body = car->AddChild("Collision Body");
    body->Add<Collider>(Collider::Box{.size = box.Size(), .center = box.Center()});
    return body;
}

Ref<Object> AddExhaust(Ref<Object> car, Coachwork& coach, std::string name, float x) {
    // Just under the bumper's lower edge and 0.06 beyond the rear end, so that the pipe's mouth
    // shows.
    const Vec3 mouth{x, coach.design.bumpers.height.from - 0.02f, coach.bounds.min.z - 0.06f};
    coach.Trim(kSteel, Sheen::Mirror).Cylinder(mouth + kForward * 0.5f, mouth, 0.085f, 8, Caps::None);
    // The pipe has no caps, so a black disc 0.01 inside the mouth closes the bore. Its width of
    // 0.17 is twice the pipe's radius.
    coach.Trim(kBlack, Sheen::Matte)
        .Panel(mouth + kForward * 0.01f, EllipseOutline({0.17f, 0.17f}, 8), -kForward);
    // Turned by 180 degrees so that the marker's forward points out of the pipe, to the rear.
    return car->AddChild(std::move(name), mouth, {0, 180, 0});
}

Ref<Object> AddFuelFlap(Ref<Object> car, Coachwork& coach) {
    const Axles& axles = coach.design.axles;
    // Clears the right rear wheel by 0.12 behind the tyre and 0.1 above it. The yaw of 270 below
    // makes the marker face the car's side.
    const Vec3 flap = coach.On(BodyView::Right, {axles.rear - axles.radius - 0.12f, axles.radius * 2 + 0.1f});
    return car->AddChild("Fuel Pistol", flap, {0, 270, 0});
}

void AddSeat(Coachwork& coach, Vec3 hips, float width) {
    const auto scope = coach.mesh.At(hips);
    coach.Trim(kUpholstery).BevelBox({0, -0.25f, 0.18f}, {width, 0.24f, 0.72f}, 0.08f);
    // Nests inside `scope`, so the back leans 12 degrees to the rear about a point just under the
    // hips, not about the car's origin.
    const auto leaning = coach.mesh.At({0, -0.2f, -0.2f}, {-12, 0, 0});
    coach.mesh.BevelBox({0, 0.42f, 0}, {width, 0.9f, 0.2f}, 0.08f);
}

// The shape has its hinge at the origin, so placing the object at the hinge puts the door back in
// its opening, and rotating the object swings it there.
Ref<Object> AddDoor(Ref<Object> doors, std::string name, const CutDoor& door) {
    return door.shape.AddTo(doors, std::move(name), door.hinge);
}

void AddDoors(Ridu2017CarPrefab& prefab, Coachwork& coach) {
    // The rebuild lifts the clients' door by one level, which must leave it within the body.
    const Ref<Object> doors = prefab.object->AddChild("Doors");
    // Seams run from rear to front, so index 0 is the rear door and index 1 the one ahead of it.
    prefab.door.body = AddDoor(doors, "Door BR", CutCarDoor(coach, 0, 1));
    prefab.doorFL.body = AddDoor(doors, "Door FL", CutCarDoor(coach, 1, -1));
    // The left door's hinge is at its front edge, so a positive yaw carries the rear edge
    // outwards.
    prefab.doorFL.body->Add<CarDoor>()->_openRotation = Euler(0, kDriverDoorSwing, 0);
}

/// Once around the car, from just behind the clients' door to just ahead of it.
Ref<Ridu2017ClientPathfinding> AddClientPath(Ref<Object> car, const Bounds& body) {
    // Walkers keep 0.85 clear of the sides and 0.9 clear of the ends. The left side uses -x, which
    // relies on a body centred on x 0.
    const float x = body.max.x + 0.85f;
    const float rear = body.min.z - 0.9f;
    const float front = body.max.z + 0.9f;
    const Outline stops{{x, rear + 1.3f},  {x - 0.5f, rear},  {0, rear - 0.1f},   {0.5f - x, rear},
                        {-x, rear + 1.3f}, {-x, 0},           {-x, front - 1.3f}, {0.5f - x, front},
                        {0, front + 0.1f}, {x - 0.5f, front}, {x, front - 1.3f}};
    const Ref<Object> holder = car->AddChild("Client Path");
    const auto path = holder->Add<Ridu2017ClientPathfinding>();
    for (const Vec3 stop : AcrossY(stops, kZero)) path->points.push_back(holder->AddChild("Point", stop));
    // Holds the same point objects in the opposite order, so moving a point changes both
    // directions.
    path->reversePoints.assign(path->points.rbegin(), path->points.rend());
    return path;
}

void AddPeopleMarkers(Ridu2017CarPrefab& prefab, const Bounds& body) {
    const Ref<Object> car = prefab.object;
    // Flat drops the seat's height, and the offsets then lead outwards from each side: x grows for
    // the client on the right and shrinks for the driver on the left.
    const Vec3 clientDoor = Flat(kClientSeat) + Vec3{kDoorPointOut, 0, -kDoorPointBack};
    const Vec3 driverDoor = Flat(kDriverSeat) + Vec3{-kDoorPointOut, 0, -kDoorPointBack};
    const auto path = AddClientPath(car, body);
    // The rise of a client's root between standing and sitting. Seated, the root is at 0.86 less
    // the hip height; standing, it is at 0.11 above the road.
    path->clientYPosFix = kClientSeat.y - kSeatedHipHeight - kClientStandHeight;
    prefab.clientPath = path->object;
    prefab.clientDoorPosition = car->AddChild("Client Door", clientDoor, {0, 270, 0});
    prefab.clientOutDoorPosition = car->AddChild("Client Exit", clientDoor + kUp * path->clientYPosFix);
    prefab.goAway = car->AddChild("Go Away", clientDoor + Vec3{4.5f, 0, -2});
    prefab.playerDoorPosition = car->AddChild("Driver Door", driverDoor, {0, 90, 0});
    // A person is placed by the root, so the hip height is taken off to bring the hips to
    // kDriverSeat.
    prefab.playerSitPosition = car->AddChild("Driver Seat", kDriverSeat - kUp * kSeatedHipHeight);
}

void AddRoofSign(Ridu2017CarPrefab& prefab, Coachwork& coach) {
    auto& lamps = prefab.lights->lights;
    // Lit and unlit signs share one mesh and differ in material or tint; the car starts with the
    // lit one showing. BuildRoofSign also trims the sign's base onto the coach, so this must run
    // before Assemble.
    const Shape sign = BuildRoofSign(coach, Rgb(0xFFF0B8)).Finish();
    lamps.topLightON =
        Shape{sign.mesh, {MakeLitLensMaterial(coach.material)}}.AddTo(prefab.lights->object, "Sign ON");
    lamps.topLightOFF = sign.AddTo(prefab.lights->object, "Sign OFF");
    lamps.topLightOFF->Get<MeshRenderer>()->tint = Rgb(0xA9ADB8);
    lamps.topLightOFF->SetActive(false);
}

}  // namespace

// Leaves the coach unassembled: the exhausts are already trimmed onto it, and the caller adds its
// own parts and then calls Assemble.
Ref<Ridu2017CarPrefab> AddPlayerChassis(Ref<Object> root, Coachwork& coach, int exhaustPipes) {
    const Ref<Object> car = root->AddChild("Car");
    const auto prefab = car->Add<Ridu2017CarPrefab>();
    prefab->body.body = car;
    prefab->bodyCollider = AddCollisionBody(car, coach);
    AddHeadlampBeam(prefab->bodyCollider, coach.bounds);  // The rest is hidden in the cockpit view.
    car->Add<BodyPaint>()->color = coach.design.paint;
    prefab->lights = AddPlayerLamps(car, coach);
    prefab->exhaustPipe1 = AddExhaust(car, coach, "ExhaustPipe1", 0.85f);
    // With a single pipe, exhaustPipe2 is left as the component was created.
    if (exhaustPipes > 1) prefab->exhaustPipe2 = AddExhaust(car, coach, "ExhaustPipe2", -0.85f);
    prefab->fuelPistolPosition = AddFuelFlap(car, coach);
    const auto wheels = AddWheels(car, coach.design.axles);
    prefab->wheels = {wheels[0], wheels[1], wheels[2], wheels[3]};
    AddGroundShadow(car, BuildGroundShadow(coach.bounds).Finish());
    return prefab;
}

void BuildPlayerTaxi(Ref<Object> root, const VehicleDesign& design, int exhaustPipes) {
    Coachwork coach(design, BodyDetail::Near, MakeBodyMaterial(design, 1024));
    const auto prefab = AddPlayerChassis(root, coach, exhaustPipes);
    AddCarInterior(coach);
    AddDoors(*prefab, coach);
    root->Add<Ridu2017TaxiDoor>()->door = prefab->door.body;  // For the showroom.
    AddRoofSign(*prefab, coach);
    AddPeopleMarkers(*prefab, coach.bounds);
    coach.Assemble().AddTo(prefab->object, "Shell");
}

Vec3 RoofSignFoot(const Coachwork& coach) {
    // The point 0.95 behind the end of the last hull's nose outline, set down on the body's top at
    // the middle.
    return coach.On(BodyView::Top, {0, coach.design.hulls.back().nose.back().y - 0.95f});
}

MeshBuilder BuildRoofSign(Coachwork& coach, Color color) {
    const Vec3 foot = RoofSignFoot(coach);
    // The base goes onto the coach and the sign into its own builder, because the sign is swapped
    // between lit and unlit while the base stays.
    coach.Trim(Rgb(0x1B1D22)).BevelBox(foot, {1.16f, 0.12f, 0.46f}, 0.04f);
    const auto level = [&](float y, Vec2 size) {
        return AcrossY(RoundedRectOutline(size, 0.07f, 2), foot + kUp * y);
    };
    MeshBuilder sign(coach.material);
    sign.Paint(color).Texel(UvOfSheen(Sheen::Satin));
    // Closed at the top alone, since the lowest level at 0.06 rests on the upper face of the base,
    // which is 0.12 high about the foot.
    sign.Loft({level(0.06f, {1.06f, 0.38f}), level(0.36f, {0.96f, 0.22f}), level(0.39f, {0.88f, 0.15f})},
              Caps::End);
    // A half turn, unlike a mirror, keeps the lettering readable at both ends. The quad follows
    // the sloping wall about 0.006 proud of it: at y 0.07 the wall is at 0.187 and the quad at
    // 0.193.
    for (const float yaw : {0, 180}) {
        const auto scope = sign.At(foot, {0, yaw, 0});
        sign.Cell(UvCellOf(LiveryCell::RoofSign));
        sign.Quad({-0.41f, 0.07f, -0.193f}, {-0.41f, 0.355f, -0.117f}, {0.41f, 0.355f, -0.117f},
                  {0.41f, 0.07f, -0.193f});
    }
    return sign;
}

CutDoor CutCarDoor(Coachwork& coach, size_t index, float side) {
    const VehicleDesign& design = coach.design;
    // Needs a seam at index + 1, so the last valid index is two less than the number of seams.
    const Interval length{design.doorSeams[index], design.doorSeams[index + 1]};
    // Probes the right side at the front seam and flips x by `side`. Flat then takes the hinge
    // down to ground level, which does not matter for a swing about the upright axis.
    const Vec3 hinge = Flat(coach.On(BodyView::Right, {length.to, 1})) * Vec3{side, 1, 1};
    MeshBuilder door = coach.CutPanel(
        {side < 0 ? BodyView::Left : BodyView::Right, DoorOutline(design, index), 0.8f}, kLining);
    // The trim card covers the inside from the sill to the window, with an armrest along it.
    const float cardX = side * (coach.bounds.max.x - 0.24f);
    const Interval card{design.hulls.front().bottom + 0.3f, design.glazing.height.from - 0.2f};
    door.Paint(kUpholstery.Shaded(0.8f))
        .BevelBox({cardX, card.Middle(), length.Middle()},
                  {0.12f, card.to - card.from, length.to - length.from - 0.3f}, 0.04f);
    // The armrest stands 0.06 further into the cabin than the card and takes 60 per cent of the
    // door's length.
    door.Paint(kUpholstery.Shaded(0.6f))
        .BevelBox({cardX - side * 0.08f, card.Middle() + 0.08f, length.Middle()},
                  {0.08f, 0.1f, (length.to - length.from) * 0.6f}, 0.03f);
    MeshBuilder hinged;
    // Shifts the door by minus the hinge; AddDoor makes up for it by placing the object at the
    // hinge.
    const auto scope = hinged.At(-hinge);
    return {hinge, hinged.Append(door).Finish()};
}

void AddCarInterior(Coachwork& coach) {
    // The last hull is taken as the cabin; its side outline gives the half width, less 0.06 so
    // that the opening stays inside the walls.
    const Hull& cabin = coach.design.hulls.back();
    const float x = cabin.side.front().y - 0.06f;
    const Interval length{coach.design.doorSeams.front(), coach.design.doorSeams.back()};
    coach.OpenDeck({{-x, length.from}, {x, length.from}, {x, length.to}, {-x, length.to}});
    coach.AddLining(kLining);
    const float arch = ArchRadius(coach.design.axles);
    // The floor stops at the wheel arches at either end, so it does not cut through the wheels,
    // and its underside is left out.
    coach.Trim(Rgb(0x24262B), Sheen::Matte)
        .BoxBetween({-x - 0.04f, 0.4f, coach.design.axles.rear + arch},
                    {x + 0.04f, kFloorHeight, coach.design.axles.front - arch}, kFacesButBottom);
    const float belt = coach.design.glazing.height.from;
    // The dashboard keeps the floor's matte trim and rises 0.04 above the window line, 0.15 short
    // of the front seam.
    coach.mesh.BoxBetween({0.12f - x, 0.95f, length.to - 0.4f}, {x - 0.12f, belt + 0.04f, length.to - 0.15f});
    // Mirroring the driver's seat supplies the front passenger's. At 0.85 wide about x 0.66, each
    // ends 0.235 from the middle.
    coach.mesh.Mirrored([&] { AddSeat(coach, kDriverSeat, 0.85f); });
    // Zeroing x centres the client's place, which makes one bench 2.2 wide instead of a single
    // seat.
    AddSeat(coach, kClientSeat * Vec3{0, 1, 1}, 2.2f);
}

}  // namespace kerb
