/*
 * Builds a fuel station, a service garage and a car dealer, each on its own level site, out of
 * boxes, panels, props and lights. A shared base lays the yard and the pylon as soon as it is
 * made, then holds one brush to which the site's builder adds its shapes, in site space with the
 * street towards +z. Solids and props are added at once, while the drawn shapes wait in the brush
 * until it is attached, after the last of them. The markers handed back hang from a second object
 * at the same pose, apart from the fixed mesh.
 */
#include "content/models/city/places/forecourts.h"

#include "content/models/city/buildings/facades.h"
#include "content/models/city/buildings/shop_fronts.h"
#include "content/models/city/ground/roads.h"
#include "content/models/city/props/street_furniture.h"
#include "content/models/vehicles/parked_cars.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kHalfWidth = 30;
constexpr float kDepth = 45;
constexpr Color kPanelWhite = Rgb(0xF4F4EE);
constexpr Color kCharcoal = Rgb(0x343C46);
constexpr Color kFuelRed = Rgb(0xE03C30);
constexpr Color kServiceBlue = Rgb(0x1C6CC8);
constexpr Color kDealerTeal = Rgb(0x12988C);
constexpr Color kTaxiYellow = Rgb(0xFFC629);

/// A site being built on. Its own space has the gate at the origin and the street towards +z.
class Forecourt {
public:
    // Members are set up in the order they are declared, so fixed, root and the brush all exist
    // before the body runs, and AddYard and AddPylon can use them. Both objects get the same pose,
    // which lets one set of local coordinates serve the static mesh and the markers alike.
    Forecourt(Scenery& town, const ForecourtSite& site, const char* name, const SignFace& sign)
        : scenery(town),
          yaw(site.yaw),
          brand(sign),
          fixed(town.buildings->AddChild(name, town.OnLand(site.gate), {0, site.yaw, 0})),
          root(NewObject(name, town.OnLand(site.gate), {0, site.yaw, 0})) {
        AddYard();
        AddPylon();
    }

    Vec2 Place(float x, float z) const { return PlaceOf(fixed->ToWorld({x, 0, z})); }
    // The heading is relative to the site, because the parent object already carries the site's
    // yaw; Put and Bays must add that yaw themselves.
    Ref<Object> Marker(const char* name, Vec3 position, float heading = 0) const {
        return root->AddChild(name, position, {0, heading, 0});
    }
    void Put(Prop prop, float x, float z, float heading = 0) {
        AddProp(scenery, prop, Place(x, z), yaw + heading);
    }
    void Bays(float x, float z, float heading, int count) {
        AddParkingBays(scenery, Place(x, z), yaw + heading, count);
    }
    void Light(Vec3 position, float range) {
        scenery.lampGlows.push_back(AddNightLight(fixed, position, range));
    }

    /// A box in the brush's look that is solid too.
    void Block(Vec3 corner, Vec3 opposite, unsigned faces = kFacesButBottom) {
        // The faces choose only what is drawn; the solid box is whole either way. The look must be
        // set on the brush beforehand.
        mesh.BoxBetween(corner, opposite, faces);
        AddSolidBox(fixed, corner, opposite);
    }
    // A sign is a quarter as high as it is wide, so a width of 13 gives 3.25. The brush is left on
    // the sign's material, and a plain shape after it has to set its own look again.
    void Sign(Vec3 middle, float width, Vec3 facing = kForward) {
        mesh.Use(SignMaterial(brand))
            .Cell({0, 0, 1, 1})
            .Paint(kWhite)
            .Panel(middle, Vec2{width, width / 4}, facing);
    }
    void Front(Rect cell, Vec3 middle, Vec2 size, Vec3 facing = kForward) {
        mesh.Use(ShopFrontMaterial()).Cell(cell).Paint(kWhite).Panel(middle, size, facing);
    }
    void Finish() { mesh.AttachTo(fixed); }

    Scenery& scenery;
    float yaw;
    SignFace brand;
    Ref<Object> fixed;
    Ref<Object> root;
    MeshBuilder mesh;

private:
    void AddYard() {
        constexpr float kEdge = kHalfWidth - 0.6f;
        // Runs from the front left corner round the back to the front right one and is not closed,
        // so no hedge crosses the way in. It stays 0.6 inside the sides and the back.
        const Outline edge{Place(-kEdge, -0.5f), Place(-kEdge, 0.6f - kDepth), Place(kEdge, 0.6f - kDepth),
                           Place(kEdge, -0.5f)};
        AddPatch(scenery,
                 {Place(-kHalfWidth, 0), Place(-kHalfWidth, -kDepth), Place(kHalfWidth, -kDepth),
                  Place(kHalfWidth, 0)},
                 kYardCovering);
        AddBoundary(scenery, Boundary::Hedge, edge);
        AddKerbRamp(scenery, Place(-kHalfWidth + 2, kPavementWidth), Place(kHalfWidth - 2, kPavementWidth));
        for (float x = -24; x <= 24; x += 12) AddTree(scenery, Tree::Plane, Place(x, -kDepth - 3), 1.4f);
    }

    /// A tall sign that is read from along the street.
    void AddPylon() {
        constexpr Vec3 kFoot{kHalfWidth - 2.5f, 0, -2.5f};
        Plain(mesh, kPanelWhite);
        // The post ends at 11, where the head begins: 6 high about 14, it spans 11 to 17. That is
        // why the post needs no top, and only the post is solid.
        Block(kFoot - Vec3{0.4f, 0, 0.6f}, kFoot + Vec3{0.4f, 11, 0.6f}, kFaceWalls);
        mesh.Paint(brand.ground).Box(kFoot + kUp * 14.0f, {1, 6, 6});
        // The cell takes one end of the sign. At four to one, 0.215 of the width is 0.86 of the
        // height, close to the 0.84 taken upwards, so the picture is hardly stretched on a square
        // face.
        mesh.Use(SignMaterial(brand)).Cell({0.03f, 0.08f, 0.215f, 0.84f}).Paint(kWhite);
        mesh.Box(kFoot + kUp * 14.0f, {1.2f, 5.6f, 5.6f}, kFaceLeft | kFaceRight);
    }
};

void AddPumpIsland(Forecourt& court, float z) {
    MeshBuilder& mesh = court.mesh;
    Plain(mesh, Rgb(0xD8D4CA));
    court.Block({-10, 0, z - 1}, {10, 0.45f, z + 1});
    for (const float x : {-8.5f, 8.5f}) {
        mesh.Paint(kPanelWhite);
        court.Block({x - 0.45f, 0, z - 0.45f}, {x + 0.45f, 9, z + 0.45f}, kFaceWalls);
    }
    for (const float x : {-3.0f, 3.0f}) {
        Plain(mesh, kPanelWhite);
        court.Block({x - 0.9f, 0.45f, z - 0.5f}, {x + 0.9f, 3.3f, z + 0.5f}, kFaceWalls);
        mesh.Paint(kFuelRed)
            .Box({x, 3.6f, z}, {2, 0.6f, 1.2f})
            .Box({x, 1, z}, {1.86f, 1.1f, 1.06f}, kFaceWalls);
        mesh.Paint(kCharcoal).Tube({{x + 1, 3.2f, z}, {x + 1.4f, 1.2f, z}, {x + 1, 2, z + 0.3f}}, 0.08f, 3,
                                   Caps::None);
        mesh.Use(LampGlassMaterial())
            .Paint(Rgb(0x305060))
            .Box({x, 2.6f, z}, {1.3f, 0.7f, 1.08f}, kFaceFront | kFaceBack);
    }
}

constexpr float kDoorHeight = 6.54f;
constexpr float kBayHalfWidth = 6;
constexpr float kWorkshopFront = -21;
constexpr float kWorkshopBack = -43;

void AddWorkshop(Forecourt& court) {
    constexpr float kHeight = 11;
    MeshBuilder& mesh = court.mesh;
    Cover(mesh, {Surface::Ribbed, Rgb(0xE4E8EC)});
    // Two wings and a back wall 1 thick are solid and leave the middle, 12 wide, open to drive
    // into. The part above the door is only drawn.
    court.Block({-22, 0, kWorkshopBack}, {-kBayHalfWidth, kHeight, kWorkshopFront});
    court.Block({kBayHalfWidth, 0, kWorkshopBack}, {22, kHeight, kWorkshopFront});
    court.Block({-kBayHalfWidth, 0, kWorkshopBack}, {kBayHalfWidth, kHeight, kWorkshopBack + 1});
    mesh.BoxBetween({-kBayHalfWidth, kDoorHeight + 0.6f, kWorkshopBack},
                    {kBayHalfWidth, kHeight, kWorkshopFront}, kFaceFront | kFaceBottom | kFaceTop);
    Plain(mesh, kServiceBlue)
        .BoxBetween({-22.5f, kHeight, kWorkshopBack - 0.5f}, {22.5f, kHeight + 1.2f, kWorkshopFront + 0.5f});
    mesh.Mirrored([&] {
        mesh.Box({kBayHalfWidth + 0.3f, 3.3f, kWorkshopFront}, {0.9f, 6.6f, 0.6f}, kFaceWalls);
    });
    mesh.Box({0, kDoorHeight + 0.4f, kWorkshopFront}, {2 * kBayHalfWidth + 1.5f, 0.8f, 0.6f});
    court.Sign({0, 9.2f, kWorkshopFront + 0.15f}, 13);
    court.Front(LoadingDoorCell(), {-14, 3.1f, kWorkshopFront + 0.1f}, {11, 6.2f});
    court.Front(LobbyCell(1), {14, 3, kWorkshopFront + 0.1f}, {12, 6});
    court.Front(PosterCell(1), {0, 4.6f, kWorkshopBack + 1.1f}, {6, 3});
    Plain(mesh, kFuelRed).Box({-3, 1, kWorkshopBack + 1.7f}, {4, 2, 1.2f}, kFacesButBottom);
    mesh.Paint(kCharcoal).Cylinder({4, 0, kWorkshopBack + 2}, {4, 2.4f, kWorkshopBack + 2}, 0.8f, 8,
                                   Caps::End);
}

Ref<Object> AddUpAndOverDoor(Ref<Object> bay) {
    MeshBuilder door;
    door.Use(ShopFrontMaterial()).Cell(LoadingDoorCell());
    // The box hangs from the origin, from 0 down to -6.54, so pitching the object swings the door
    // about its top edge. The shift of -0.16 in x cancels the 0.16 in the object's position and
    // keeps the door in the middle of the bay.
    door.Box({-0.16f, -kDoorHeight / 2, 0}, {2 * kBayHalfWidth, kDoorHeight, 0.15f}, kFaceFront | kFaceBack);
    return door.AddTo(bay, "Door", {0.16f, kDoorHeight, -1}, {85, 0, 0});
}

Ref<Object> AddSpanner(Ref<Object> parent, Vec3 position) {
    const Outline half{{0.5f, 0}, {0.5f, 4.2f}, {1.5f, 5.2f}, {1.5f, 6.6f}, {0.65f, 7.3f}, {0.65f, 5.7f}};
    Outline spanner = half;
    // The second half is the first one backwards with x negated, so the twelve points run once
    // round without crossing. The foot is at the origin, which is therefore the point it rocks
    // about.
    for (auto point = half.rbegin(); point != half.rend(); ++point) spanner.emplace_back(-point->x, point->y);
    MeshBuilder mesh;
    return mesh.Paint(kTaxiYellow)
        .Crease(0)
        .ExtrudeZ(spanner, -0.3f, 0.3f)
        .AddTo(parent, "Spanner", position);
}

void AddBanner(MeshBuilder& mesh, Vec3 foot, Color color) {
    Plain(mesh, kPanelWhite).Box(foot + kUp * 5.0f, {0.18f, 10, 0.18f}, kFaceWalls);
    mesh.Paint(color).Box(foot + Vec3{0, 7.2f, 0.95f}, {0.04f, 5.4f, 1.7f}, kFaceLeft | kFaceRight);
}

}  // namespace

FuelStationSet AddFuelStation(Scenery& scenery, const ForecourtSite& site) {
    constexpr float kIsland = -17;
    constexpr float kLane = kIsland + 5;
    Forecourt court(scenery, site, "Fuel Station", {"FUEL", "local_gas_station", kFuelRed});
    MeshBuilder& mesh = court.mesh;
    AddPumpIsland(court, kIsland);
    // It covers z -28 to -6, and so the lane at -12 as well as the pumps. The underside is left
    // out because the lamp glass panel just below closes the canopy.
    Plain(mesh, kFuelRed).Box({0, 10, kIsland}, {30, 2, 22}, kFacesButBottom);
    mesh.Paint(kTaxiYellow).Box({0, 8.85f, kIsland}, {30, 0.3f, 22}, kFaceWalls);
    mesh.Use(LampGlassMaterial()).Paint(kWhite).Panel({0, 8.9f, kIsland}, Vec2{30, 22}, -kUp);
    court.Sign({0, 10.3f, kIsland + 11.15f}, 11);
    for (const float side : {-1.0f, 1.0f}) court.Sign({side * 15.15f, 10.3f, kIsland}, 11, kRight * side);

    Plain(mesh, kPanelWhite);
    court.Block({-12.5f, 0, -43}, {12.5f, 6.4f, -33});
    mesh.Paint(kFuelRed).Box({0, 6.8f, -38}, {26, 0.8f, 11});
    court.Front(ShopCell(0), {-6, 3, -32.9f}, kShopFrontSize);
    court.Front(ShopCell(7), {6, 3, -32.9f}, kShopFrontSize);
    court.Put(Prop::Bin, 14, -33);
    court.Bays(-16, -38.5f, 180, 3);
    court.Bays(25.2f, -38.5f, 180, 3);
    court.Light({0, 8, kLane}, 28);
    court.Finish();

    return {court.root, court.Marker("Pump Place", {0, 0, kLane}, 90),
            court.Marker("Hose Start", {-2, 3.1f, kIsland + 0.5f})};
}

ServiceGarageSet AddServiceGarage(Scenery& scenery, const ForecourtSite& site) {
    constexpr float kDoorToBay = 5.5f;
    Forecourt court(scenery, site, "Service Garage", {"SERVICE", "build", kServiceBlue});
    AddWorkshop(court);
    for (const float z : {-23.0f, -24.5f, -26.0f}) court.Put(Prop::Barrel, -24.5f, z);
    court.Put(Prop::Crates, 25.5f, -26, 90);
    court.Bays(-23.5f, -16, 270, 2);
    court.Bays(23.5f, -11.4f, 90, 2);
    court.Light({0, 6, kWorkshopFront - 8}, 18);
    court.Light({0, 9, kWorkshopFront + 6}, 24);
    court.Finish();

    // Turned by 180, so its local -z points to the street: a shut door at local z -5.5 comes out
    // at -26.5 + 5.5 = -21 in the site, which is the workshop's front. The door is a child of this
    // marker, so the two move together.
    const Ref<Object> bay = court.Marker("Bay", {0, 0, kWorkshopFront - kDoorToBay}, 180);
    return {.root = court.root,
            .spot = court.Marker("Repair Place", {0, 0, kWorkshopFront - 9.5f}, 180),
            .door = AddUpAndOverDoor(bay),
            .cameraPosition = court.Marker("Camera Position", {4, 4.5f, 2}),
            .cameraTarget = court.Marker("Camera Target", {-18, 4.5f, kWorkshopFront}),
            .exit = court.Marker("Exit", {0, 0, -6}),
            .stand = AddSpanner(court.root, {0, 12, kWorkshopFront - 1})};
}

DealerSet AddDealer(Scenery& scenery, const ForecourtSite& site) {
    constexpr float kFront = -28;
    Forecourt court(scenery, site, "Dealer", {"CAR SHOP", "directions_car", kDealerTeal});
    MeshBuilder& mesh = court.mesh;
    mesh.Use(TowerMaterial(TowerSkin::Glass)).Tile(Vec2(8 * kStoreyHeight)).Paint(Rgb(0xB4E4EC));
    court.Block({-24, 0, -43}, {24, 2 * kStoreyHeight, kFront}, kFaceWalls);
    Plain(mesh, kPanelWhite).BoxBetween({-26, 9.6f, -44}, {26, 11, kFront + 4});
    mesh.Paint(kDealerTeal).BoxBetween({-9, 0, kFront - 2}, {9, 9.6f, kFront + 0.5f}, kFaceWalls);
    mesh.BoxBetween({-11.3f, 11, kFront + 2}, {11.3f, 16.8f, kFront + 3}, kFacesButBottom);
    court.Sign({0, 13.9f, kFront + 3.15f}, 22);
    court.Front(LobbyCell(0), {0, 3.5f, kFront + 0.6f}, {14, 7});

    {
        // The placement holds only while this object lives, so the block ends it before the stands
        // are built in site space. The solid box is given in site space already: 7 along x by 3,
        // because the car is turned by 90.
        const auto place = mesh.At({14.5f, 0, -25.5f}, {0, 90, 0});
        mesh.Append(CoveredCar());
        AddSolidBox(court.fixed, {11, 0, -27}, {18, 2, -24});
    }
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 stand{side * 19, 0, -15};
        Plain(mesh, kPanelWhite)
            .Lathe({{5.2f, 0}, {5, 0.6f}}, 12, stand)
            .Paint(kCharcoal)
            .Lathe({{5, 0.6f}, {0, 0.6f}}, 12, stand);
        // A square stands in for the round stand, with corners 5.37 from the middle against a foot
        // of 5.2. At 2.4 high it rises well above the stand's top, where the car is.
        AddSolidBox(court.fixed, stand - Vec3{3.8f, 0, 3.8f}, stand + Vec3{3.8f, 2.4f, 3.8f});
        AddParkedCar(scenery, court.Place(stand.x, stand.z), site.yaw - side * 50, 0.6f);
        for (const float z : {-8.0f, -15.0f, -22.0f})
            AddBanner(mesh, {side * 29.4f, 0, z}, z == -15 ? kTaxiYellow : kDealerTeal);
        court.Light({side * 12, 9, -17}, 26);
    }
    court.Finish();
    return {court.root, court.Marker("Shop Place", {0, 0, -19}, 180), court.Marker("Delivery", {0, 0, -5})};
}

}  // namespace kerb
