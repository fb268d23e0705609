/*
 * Puts a garage house behind a parked vehicle, with a painted yard round the vehicle and trees,
 * hedges and props at the sides. The yard object takes the parking place's pose, so the vehicle
 * stands at its origin and the street lies towards +z. Walls, doors, workshop, office and sign are
 * drawn into one brush with the house's front at z 0, and the finished mesh is then hung at a
 * negative z in the yard. The distance back, the size of the painted bay and the lettering depend
 * on the fleet.
 */
#include "content/models/city/places/home_garage.h"

#include "content/art/painter.h"
#include "content/models/city/props/street_furniture.h"

namespace kerb {
namespace {

constexpr Color kBrick = Rgb(0xFFB48C);
constexpr Color kStone = Rgb(0xFBF3E2);
constexpr Color kYellow = Rgb(0xFFC629);
constexpr Color kInk = Rgb(0x232A35);
constexpr Color kGlass = Rgb(0x8FC8E8);
constexpr Color kTeal = Rgb(0x35B0AC);

// The house has its front at z = 0, and three bays side by side. The middle one stands open.
constexpr float kHalfWidth = 16.5f;
constexpr float kHeight = 8.4f;
constexpr float kDepth = 7;
constexpr float kBayPitch = 10.5f;
constexpr Vec2 kDoor{8, 5.4f};
constexpr float kOfficeEdge = 26;

void AddWalls(MeshBuilder& house) {
    Cover(house, {Surface::Setts, kBrick})
        .Tile(SurfaceRepeat(Surface::Setts) * Vec2(0.8f, 0.45f))
        .BoxBetween({-kHalfWidth, kDoor.y, 0}, {kHalfWidth, kHeight, -kDepth});
    // The outer bays are walled up behind their shut doors; only the middle one is left open,
    // between x -4 and 4.
    house.Mirrored([&] {
        house.BoxBetween({kDoor.x / 2, 0, 0}, {kHalfWidth, kDoor.y, -kDepth}, kFaceWalls);
    });
    // Just the outer face is drawn. What is seen through the open bay is the workshop's own panel
    // at -6.55, 0.05 in front of this wall.
    house.BoxBetween({-kDoor.x / 2, 0, 0.4f - kDepth}, {kDoor.x / 2, kDoor.y, -kDepth}, kFaceBack);

    Plain(house, kStone).Box({0, kHeight + 0.2f, -kDepth / 2}, {2 * kHalfWidth + 0.8f, 0.5f, kDepth + 0.8f});
    for (const float bay : {-1.5f, -0.5f, 0.5f, 1.5f})
        house.Box({bay * kBayPitch, kHeight / 2, 0.1f}, {1.2f, kHeight, 0.4f}, kFaceWalls);
    // 66 squares of 0.5 make 33, the full width. Adding the row to the square shifts the second
    // row by one, which gives the chequers.
    for (int square = 0; square < 66; ++square) {
        for (const int row : {0, 1}) {
            const Vec3 center{-kHalfWidth + 0.25f + 0.5f * static_cast<float>(square),
                              6.1f + 0.5f * static_cast<float>(row), 0.04f};
            Plain(house, (square + row) % 2 == 0 ? kYellow : kInk).Panel(center, Vec2(0.5f), kForward);
        }
    }
}

void AddShutDoor(MeshBuilder& house, float x) {
    // The dark panel shows between the slats: six at a pitch of 0.9 fill the door's 5.4, and at
    // 0.85 high they leave gaps of 0.05.
    Plain(house, kInk).Panel({x, kDoor.y / 2 + 0.1f, 0.03f}, kDoor + Vec2(0.5f, 0.2f), kForward);
    for (int slat = 0; slat < 6; ++slat) {
        Plain(house, kTeal)
            .Box({x, 0.45f + 0.9f * static_cast<float>(slat), 0.08f}, {kDoor.x, 0.85f, 0.1f},
                 kFaceFront | kFaceTop);
    }
    for (const float pane : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f})
        Plain(house, kGlass).Panel({x + pane, 3.15f, 0.16f}, Vec2(1.2f, 0.55f), kForward);
}

void AddTyres(MeshBuilder& house, Vec3 foot, int count) {
    for (int tyre = 0; tyre < count; ++tyre)
        Plain(house, kInk).Torus(foot + kUp * (0.2f + 0.4f * static_cast<float>(tyre)), 0.42f, 0.21f, 10, 5);
}

void AddWorkshop(MeshBuilder& house) {
    constexpr float kBack = 0.45f - kDepth;
    Plain(house, kStone).Panel({0, kDoor.y / 2, kBack}, kDoor, kForward);
    Plain(house, kTeal)
        .Panel({0, 0.9f, kBack + 0.03f}, Vec2(kDoor.x, 1.8f), kForward)
        .Box({0, kDoor.y - 0.3f, -0.2f}, {kDoor.x, 0.6f, 0.3f});
    Plain(house, Rgb(0xC89858))
        .Box({-1.2f, 1.4f, kBack + 0.6f}, {4, 0.18f, 1.2f})
        .Panel({-1.2f, 3, kBack + 0.05f}, Vec2(3.8f, 1.8f), kForward);
    for (int tool = 0; tool < 7; ++tool) {
        // Lengths go 0.6, 0.85, 1.1 and round again. Taking half of the length from 3.6 keeps the
        // tops in line, as if hung from one rail.
        const float length = 0.6f + 0.25f * static_cast<float>(tool % 3);
        Plain(house, kInk)
            .Panel({-2.6f + 0.47f * static_cast<float>(tool), 3.6f - length / 2, kBack + 0.09f},
                   Vec2(0.14f, length), kForward);
    }
    for (const float x : {-2.5f, 0.1f})
        Plain(house, kInk).Box({x, 0.66f, kBack + 0.6f}, {1.1f, 1.32f, 1}, kFaceWalls);
    Plain(house, Rgb(0xE5483C)).BevelBox({2.4f, 1, kBack + 0.7f}, {1.8f, 2, 1.1f}, 0.08f);
    for (const float y : {0.5f, 0.9f, 1.3f, 1.7f})
        Plain(house, kStone).Panel({2.4f, y, kBack + 1.28f}, Vec2(1.3f, 0.07f), kForward);
    AddTyres(house, {-3.1f, 0, -2}, 4);
}

void AddOffice(MeshBuilder& house) {
    const float middle = (kHalfWidth + kOfficeEdge) / 2;
    const float width = kOfficeEdge - kHalfWidth;
    Plain(house, kStone).BoxBetween({kHalfWidth, 0, -0.5f}, {kOfficeEdge, 5.4f, -kDepth}, kFacesButBottom);
    Plain(house, kInk)
        .Box({middle, 5.5f, -3.7f}, {width + 0.4f, 0.3f, kDepth})
        .Panel({middle + 1.3f, 2.4f, -0.46f}, Vec2(5.3f, 2.5f), kForward);
    Plain(house, kTeal).Panel({middle - 3, 1.7f, -0.45f}, Vec2(1.8f, 3.4f), kForward);
    house.Use(LampGlassMaterial()).Paint(kGlass);
    // Panes 1.55 wide at a pitch of 1.7 leave bars of 0.15 of the dark panel behind.
    for (const float pane : {-0.4f, 1.3f, 3.0f})
        house.Panel({middle + pane, 2.4f, -0.42f}, Vec2(1.55f, 2.2f), kForward);
    // Ten stripes of 0.9 run from 16.75 to 25.75, which leaves 0.25 of the front free at either
    // end. The outline is given as z and height, sloping from 4.8 at the wall to 4 in front.
    for (int stripe = 0; stripe < 10; ++stripe) {
        const float x = kHalfWidth + 0.7f + 0.9f * static_cast<float>(stripe);
        Plain(house, stripe % 2 == 0 ? kYellow : kStone)
            .ExtrudeX({{-0.5f, 4.8f}, {1.2f, 4}, {1.2f, 3.7f}, {-0.5f, 4.4f}}, x - 0.45f, x + 0.45f);
    }
}

/// Towards the end of the house on the yard's left, where the garage screen's panels leave it in sight.
void AddSign(MeshBuilder& house, HomeFleet fleet) {
    constexpr Vec2 kSize{10, 1.65f};
    constexpr float kMiddle = 0.6f * kBayPitch;
    // 1024 by 168 is about 6.1 to one, and so is the panel of 10 by 1.65, so the letters are not
    // stretched. A new size for one needs the other changed too.
    const TexturePtr lettering = PaintTexture(1024, 168, [fleet](Painter& p) {
        const bool isTaxi = fleet == HomeFleet::Taxis;
        p.Fill(kYellow)
            .Frame({8, 8, 1008, 152}, 6, kInk, 16)
            .Icon(isTaxi ? "local_taxi" : "directions_bus", {100, 84}, 112, kInk);
        p.FitText(isTaxi ? "KERBSIDE CABS" : "KERBSIDE BUSES", {180, 28, 800, 112}, kInk, Font::BlackItalic);
    });
    Plain(house, kInk).Box({kMiddle, kHeight, 0.3f}, {kSize + 0.3f, 0.5f});
    house.Use(MakeMaterial({.texture = lettering, .shading = Shading::Unlit}))
        .Paint(kWhite)
        .Cell({0, 0, 1, 1})
        .Panel({kMiddle, kHeight, 0.58f}, kSize, kForward);
}

/// Paving, a bay round the vehicle, and an arrow to the street.
void PaintYard(Ref<Object> yard, float front, Vec2 bay) {
    // A copy, so that the decal setting below does not reach the shared slabs material.
    Material slabs = *SurfaceMaterial(Surface::Slabs);
    slabs.decal = 1;
    MeshBuilder apron;
    // The paving runs from the house's front to z 12: for taxis, with the front at -15, the middle
    // is -1.5 and the length 27.
    Cover(apron, kPlazaCovering)
        .Use(MakeMaterial(slabs))
        .Panel({0, 0.01f, (front + 12) / 2}, Vec2(2 * kHalfWidth, 12 - front), kUp);
    apron.Paint(Rgb(0x6A7484)).Panel({0, 0.02f, 0}, bay, kUp).AddTo(yard, "Apron");

    MeshBuilder paint(MakeMaterial({.decal = 2}));
    // The back line is 0.25 longer than the bay is wide, to fill the corners where it meets the
    // side lines. The end towards the street has no line.
    paint.Paint(kYellow).Panel({0, 0.035f, -bay.y / 2}, Vec2(bay.x + 0.25f, 0.25f), kUp);
    paint.Mirrored([&] { paint.Panel({bay.x / 2, 0.035f, 0}, Vec2(0.25f, bay.y), kUp); });
    const Outline arrow{{-0.3f, 0}, {-0.3f, 1.3f}, {-1, 1.3f}, {0, 2.6f}, {1, 1.3f}, {0.3f, 1.3f}, {0.3f, 0}};
    paint.Paint(kStone).Panel({0, 0.02f, bay.y / 2 + 1}, arrow, kUp).AddTo(yard, "Markings");
}

void DressYard(Scenery& scenery, const Object& yard, float front) {
    const auto place = [&](float x, float z) { return PlaceOf(yard.ToWorld({x, 0, z})); };
    const float yaw = yard.Euler().y;
    for (const float side : {-1.0f, 1.0f}) {
        AddLampPost(scenery, LampPost::Lantern, place(side * 14, 4));
        AddProp(scenery, Prop::Planter, place(side * 15.7f, front + 1.8f), yaw);
        for (const float z : {-6.0f, 2.0f, 10.0f})
            AddTree(scenery, z == 2 ? Tree::Blossom : Tree::Lime, place(side * 25, z));
        AddBoundary(scenery, Boundary::Hedge, place(side * 27.5f, front), place(side * 27.5f, 12));
        AddProp(scenery, Prop::Bench, place(side * 23, -2), yaw - side * 90);
    }
    // These stand to the left of the house, since the office takes the space on the right.
    AddProp(scenery, Prop::Barrel, place(-18.5f, front - 1));
    AddProp(scenery, Prop::Barrel, place(-20, front));
    AddProp(scenery, Prop::Crates, place(-23, front - 2), yaw);
    AddBunting(scenery, place(-14, 4), place(-15.7f, front));
    AddBunting(scenery, place(14, 4), place(15.7f, front));
}

}  // namespace

void AddHomeGarage(Scenery& scenery, const Object& parkingPlace, HomeFleet fleet) {
    const bool isTaxi = fleet == HomeFleet::Taxis;
    const float front = isTaxi ? -15 : -23;  // Behind the chase camera.
    const Ref<Object> yard =
        scenery.buildings->AddChild("Home Garage", parkingPlace.Position(), parkingPlace.Euler());

    MeshBuilder house;
    AddWalls(house);
    for (const float x : {-kBayPitch, kBayPitch}) AddShutDoor(house, x);
    AddWorkshop(house);
    AddOffice(house);
    AddTyres(house, {5.3f, 0, 1.2f}, 3);
    AddSign(house, fleet);
    const Ref<Object> building = yard->AddChild("Garage", kForward * front);
    ShowWithin(sight::kBuildings, house.Finish(), building);
    // The box covers house and office alike, the open bay included, so a car cannot drive into the
    // middle one.
    AddSolidBox(building, {-kHalfWidth, 0, -kDepth}, {kOfficeEdge, kHeight, 0});

    AddNightLight(yard, {0, 7, 0}, 20);
    PaintYard(yard, front, isTaxi ? Vec2(5, 9.5f) : Vec2(6, 19));
    DressYard(scenery, *yard, front);
}

}  // namespace kerb
