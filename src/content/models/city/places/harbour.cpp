/*
 * Makes the water round the land and the things that stand in it or float on it: sea, quay wall,
 * pond, jetty, boats, cranes and container stacks. Small builders draw hulls, cabins and the crane
 * into a brush in their own space, and the public functions place the results in the scenery.
 * South is -z, and the sea's surface lies below the land. Variety is drawn from the scenery's one
 * dice, so adding, dropping or reordering calls changes what later ones get.
 */
#include "content/models/city/places/harbour.h"

#include "content/models/city/nature/greenery.h"
#include "content/models/kit/stock_materials.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"

namespace kerb {
namespace {

constexpr float kSeaBed = -9;
constexpr float kHorizon = 2400;
constexpr Vec3 kContainer{14, 4, 4};
constexpr Color kHullWhite = Rgb(0xF6F6F0);
constexpr Color kPortholes = Rgb(0x28445C);
constexpr std::array kHullColors{Rgb(0xF6F6F0), Rgb(0x24487C), Rgb(0xF6F6F0), Rgb(0xC83C34), Rgb(0x2C8C84)};
constexpr std::array kContainerColors{Rgb(0xD8503C), Rgb(0x3078C0), Rgb(0xF0A830),
                                      Rgb(0x38986C), Rgb(0xE8E4DC), Rgb(0x9C4434)};

const MaterialPtr& WaterMaterial() {
    static const MaterialPtr material = MakeMaterial({.color = Rgb(0x1C84A8), .shading = Shading::Water});
    return material;
}

void AddSheet(MeshBuilder& mesh, Rect area, float y) {
    mesh.Panel({area.Center().x, y, area.Center().y}, area.Size(), kUp);
}

/// A hull with its bow towards +z and its waterline at y 0.
void AddHull(MeshBuilder& mesh, Vec3 size, Color side, Color deck) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    // The smaller limit wins: a freighter 24 by 150 gets 31.2 rather than 60, and a launch 4.8 by
    // 14 gets 5.6 rather than 6.24. Thus a long hull keeps straight sides and a short one is not
    // all bow.
    const float bow = std::min(size.z * 0.4f, size.x * 1.3f);
    const Outline plan{
        {-x * 0.8f, -z}, {-x, z - bow}, {-x * 0.6f, z - bow * 0.4f}, {0, z}, {x * 0.6f, z - bow * 0.4f},
        {x, z - bow},    {x * 0.8f, -z}};
    Polyline keel = AcrossY(plan, {0, -0.3f, 0});
    // The lower outline is drawn in and sits 0.3 under the waterline, so the sides lean outwards
    // to the rail and the hull needs no bottom.
    for (Vec3& point : keel) point *= Vec3{0.8f, 1, 0.92f};
    const Polyline rail = AcrossY(plan, kUp * size.y);
    mesh.Paint(side).Loft({keel, rail}, Caps::None).Paint(deck).Polygon(rail);
}

/// A deckhouse with a band of windows.
void AddCabin(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    mesh.Paint(kHullWhite).Box(foot + kUp * (size.y / 2), size, kFacesButBottom);
    mesh.Paint(kPortholes)
        .Box(foot + kUp * (size.y * 0.68f), {size.x + 0.1f, size.y * 0.28f, size.z + 0.1f}, kFaceWalls);
}

void ModelYacht(MeshBuilder& mesh, Dice& dice, bool isUnderSail) {
    AddHull(mesh, {4.4f, 1.6f, 15}, dice.Pick(kHullColors), Rgb(0xDCB884));
    AddCabin(mesh, {0, 1.6f, -0.5f}, {2.6f, 1.1f, 5});
    mesh.Paint(kHullWhite).Cone({0, 1.6f, 1.5f}, {0, 20, 1.5f}, 0.17f, 0.1f, 3, Caps::None);
    if (!isUnderSail) {
        mesh.Paint(Rgb(0x2C64A8)).Cylinder({0, 4, 1.5f}, {0, 4, -5}, 0.35f, 3, Caps::None);
        return;
    }
    // The triangle is drawn once for either winding, so that the sail shows from both sides.
    const auto sail = [&](Vec3 a, Vec3 b, Vec3 c) { mesh.Triangle(a, b, c).Triangle(c, b, a); };
    sail({0, 4, 1.3f}, {0, 20, 1.3f}, {1.8f, 4, -6});
    mesh.Paint(dice.Pick(kContainerColors));
    sail({0, 2, 7.3f}, {0, 18, 1.7f}, {2, 2.6f, 1});
}

void ModelLaunch(MeshBuilder& mesh, Dice& dice) {
    AddHull(mesh, {4.8f, 2, 14}, dice.Pick(kHullColors), kHullWhite);
    AddCabin(mesh, {0, 2, 0}, {3.4f, 2.2f, 5.5f});
    mesh.Paint(kHullWhite).Box({0, 4.3f, -1}, {3.8f, 0.2f, 8});
}

void ModelTug(MeshBuilder& mesh) {
    AddHull(mesh, {8, 2.6f, 22}, Rgb(0xC83C34), Rgb(0x4C6C5C));
    AddCabin(mesh, {0, 2.6f, 1}, {5.2f, 3, 9});
    AddCabin(mesh, {0, 5.6f, 3}, {4, 3, 4});
    mesh.Paint(Rgb(0xF0B830)).Cylinder({0, 5.6f, -1.5f}, {0, 10, -1.9f}, 1.1f, 6, Caps::End);
}

void ModelFreighter(MeshBuilder& mesh, Dice& dice) {
    constexpr float kDeck = 11;
    AddHull(mesh, {24, kDeck, 150}, Rgb(0x24446C), Rgb(0x9C4C3C));
    for (int deck = 0; deck < 4; ++deck)
        AddCabin(mesh, {0, kDeck + deck * 5, -58}, {deck == 3 ? 24 : 18, 5, 11});
    mesh.Paint(Rgb(0xD8503C)).Cylinder({0, kDeck, -69}, {0, kDeck + 23, -69}, 3, 6, Caps::End);
    // A step of 14.8 gives seven rows, from -42 to 46.8. The boxes lie lengthways along the ship,
    // so here the container's x size runs along z.
    for (float z = -42; z < 48; z += kContainer.x + 0.8f) {
        const int high = dice.Int(2, 4);
        for (int level = 0; level < high; ++level) {
            for (const float x : {-4.6f, 4.6f}) {
                Cover(mesh, {Surface::Ribbed, dice.Pick(kContainerColors)});
                mesh.Box({x, kDeck + (level + 0.5f) * kContainer.y, z}, {9, kContainer.y, kContainer.x},
                         kFaceWalls);
            }
        }
    }
}

Shape ModelCrane() {
    constexpr float kGirder = 36;
    constexpr Vec3 kApex{0, 56, 4};
    MeshBuilder mesh;
    mesh.Paint(Rgb(0xE85838)).Crease(0).Mirrored([&] {
        for (const float z : {-4.0f, 4.0f}) mesh.Box({8, kGirder / 2, z}, {1.5f, kGirder, 1.5f}, kFaceWalls);
        mesh.Beam({8, 12, -4}, {8, 24, 4}, {0.8f, 0.8f}, Caps::None)
            .Beam({8, 24, 4}, {8, kGirder, -4}, {0.8f, 0.8f}, Caps::None);
        mesh.Beam({8, kGirder, 4}, kApex, {1, 1}, Caps::None).Box({8, kGirder, 0}, {1.7f, 1.7f, 9.6f});
    });
    for (const float z : {-4.0f, 4.0f})
        mesh.Box({0, 12, z}, {16, 1.6f, 1.3f}).Box({0, kGirder, z}, {16, 1.6f, 1.3f});
    mesh.Paint(kHullWhite).Box({0, kGirder + 2, 12}, {4, 2.2f, 64}).Box({0, kGirder + 5.5f, -13}, {7, 5, 11});
    for (const float z : {-19.0f, 24.0f, 42.0f})
        mesh.Cylinder(kApex, {0, kGirder + 3, z}, 0.3f, 3, Caps::None);
    AddCabin(mesh, {0, kGirder - 2.6f, 17}, {3.4f, 3.4f, 4});
    return mesh.Finish();
}

}  // namespace

Ref<Object> AddSea(Scenery& scenery, Rect shore) {
    const Ref<Object> sea = scenery.ground->AddChild("Sea", kUp * kSeaLevel);
    sea->SetLayer(kLayerWater);
    MeshBuilder near(WaterMaterial());
    AddSheet(near, shore, 0);
    near.AttachTo(sea)->castsShadow = false;

    // The harbour's own water is drawn only from near by, so there is more under it for those far away.
    MeshBuilder far(WaterMaterial());
    const float north = shore.y + shore.height;
    // One sheet fills the south and two flank the shore, up to 100 past its north edge. Their
    // height is kSeaLevel itself, whereas the near sheet is at 0 because its parent already sits
    // at that level.
    AddSheet(far, AreaBetween(-kHorizon, shore.y - kHorizon, kHorizon, shore.y), kSeaLevel);
    AddSheet(far, AreaBetween(-kHorizon, shore.y, shore.x, north + 100), kSeaLevel);
    AddSheet(far, AreaBetween(shore.x + shore.width, shore.y, kHorizon, north + 100), kSeaLevel);
    // It lies 0.3 lower than the near water so that the two surfaces do not coincide where both
    // are drawn.
    AddSheet(far, shore, kSeaLevel - 0.3f);
    scenery.AddFarLikeness(far.Finish(), 0);

    MeshBuilder bed;
    AddSheet(bed, InsetArea(shore, -10), kSeaBed);
    scenery.AddFooting(bed);
    return sea;
}

void AddQuayWall(Scenery& scenery, const Outline& line) {
    MeshBuilder wall;
    Cover(wall, kStoneWallCovering).Tile({12, 12});
    wall.Gradient(Rgb(0x4C5C48), kSeaLevel - 1, kStoneWallCovering.color, 0);
    // A quad joins two neighbouring points, so a line with fewer than two adds none, and a ring
    // must repeat its first point.
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec3 from = scenery.OnLand(line[i - 1]);
        const Vec3 to = scenery.OnLand(line[i]);
        // The order of the corners sets which way the wall faces: a line drawn the other way round
        // would show its face to the land.
        wall.Quad(WithY(from, kSeaBed), from, to, WithY(to, kSeaBed));
    }
    scenery.AddGround(wall);
}

void AddPond(Scenery& scenery, Vec2 centre, Vec2 size) {
    Outline rim = EllipseOutline(size, 20);
    MeshBuilder water(WaterMaterial());
    // The panel takes the rim while it is still centred on 0, because its object is put at the
    // pond's centre. Only afterwards is the rim closed and moved for the boundary, which wants
    // places in the world.
    water.Panel(kUp * 0.9f, rim, kUp)
        .AttachTo(scenery.buildings->AddChild("Pond", scenery.OnLand(centre)))
        ->castsShadow = false;
    rim.push_back(rim.front());
    for (Vec2& point : rim) point += centre;
    AddBoundary(scenery, Boundary::Kerb, rim);
}

void AddMoorings(Scenery& scenery, Vec2 root) {
    constexpr float kLength = 58;
    MeshBuilder jetty;
    Cover(jetty, {Surface::Ribbed, Rgb(0xC89C6C)}).Project([](Vec3 p) { return Vec2{p.z, p.x} / 6.0f; });
    jetty.Box({0, 0.5f, -kLength / 2}, {3.4f, 1, kLength}, kFacesButBottom);
    Plain(jetty, Rgb(0x6C5440));
    // Five berths a side, at 12, 22.5, 33, 43.5 and 54; the last post, 4 further out, stands at
    // the jetty's end.
    for (float out = 12; out < kLength; out += 10.5f) {
        for (const float side : {-1.0f, 1.0f}) {
            jetty.Box({side * 1.8f, 1.4f, -out - 4}, {0.5f, 2.8f, 0.5f}, kFacesButBottom);
            // The post is built before this, so an empty berth still has one. A yacht 15 long,
            // lying across at 10 from the middle, comes in to 2.5, clear of the jetty's half width
            // of 1.7.
            if (scenery.dice.Chance(0.25f)) continue;
            AddBoat(scenery, scenery.dice.Chance(0.7f) ? Boat::Yacht : Boat::Launch,
                    root + Vec2{side * 10, -out}, side * 90);
        }
    }
    ShowWithin(sight::kBuildings, jetty.Finish(),
               scenery.buildings->AddChild("Jetty", {root.x, kSeaLevel, root.y}));
}

Shape BoatShape(Boat kind, Dice& dice) {
    MeshBuilder mesh;
    switch (kind) {
        case Boat::Yacht:
        case Boat::YachtUnderSail: ModelYacht(mesh, dice, kind == Boat::YachtUnderSail); break;
        case Boat::Launch: ModelLaunch(mesh, dice); break;
        case Boat::Tug: ModelTug(mesh); break;
        case Boat::Freighter: ModelFreighter(mesh, dice); break;
    }
    return mesh.Finish();
}

void AddBoat(Scenery& scenery, Boat kind, Vec2 place, float yaw) {
    const Shape shape = BoatShape(kind, scenery.dice);
    const Vec3 position{place.x, kSeaLevel, place.y};
    if (kind == Boat::Freighter || kind == Boat::YachtUnderSail) {
        scenery.AddLandmark("Boat", shape, position, yaw);
    } else {
        ShowWithin(sight::kBuildings, shape, scenery.details->AddChild("Boat", position, {0, yaw, 0}));
    }
}

void AddCrane(Scenery& scenery, Vec2 place, float yaw) {
    static const Shape shape = ModelCrane();
    const Ref<Object> crane = scenery.AddLandmark("Crane", shape, scenery.OnLand(place), yaw);
    // The legs are made solid only to 12 of their 36, with the space between them left open so
    // that things can pass under the gantry.
    for (const Vec2 foot : CornersOf({-8, -4, 16, 8})) {
        AddSolidBox(crane, {foot.x - 0.75f, 0, foot.y - 0.75f}, {foot.x + 0.75f, 12, foot.y + 0.75f});
    }
}

void AddContainers(Scenery& scenery, Rect area, int mostHigh) {
    const Vec2 pitch{kContainer.x + 1, kContainer.z + 0.4f};
    // The conversion drops fractions: an area of 50 by 20 at a pitch of 15 by 4.4 holds 3 by 4
    // stacks, and half becomes 22.5 by 8.8. What is left over is a margin shared evenly between
    // opposite sides.
    const glm::ivec2 count(area.Size() / pitch);
    const Vec2 half = Vec2(count) * pitch / 2.0f;
    MeshBuilder stacks;
    for (int i = 0; i < count.x * count.y; ++i) {
        const glm::ivec2 cell{i % count.x, i / count.x};
        const Vec2 at = (Vec2(cell) + 0.5f) * pitch - half;
        const int high = scenery.dice.Int(1, mostHigh);
        for (int level = 0; level < high; ++level) {
            Cover(stacks, {Surface::Ribbed, scenery.dice.Pick(kContainerColors)});
            stacks.Box({at.x, (level + 0.5f) * kContainer.y, at.y}, kContainer,
                       level + 1 == high ? kFacesButBottom : kFaceWalls);
        }
    }
    const Ref<Object> yard = stacks.AddTo(scenery.buildings, "Containers", scenery.OnLand(area.Center()));
    // One box covers the whole block, gaps and all, but only to the height of one container,
    // however high the stacks are.
    AddSolidBox(yard, {-half.x, 0, -half.y}, {half.x, kContainer.y, half.y});
}

}  // namespace kerb
