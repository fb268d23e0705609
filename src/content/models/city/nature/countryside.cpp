/*
 * Models farmland and building sites in code and sets them on the land. Most builders here fill a
 * MeshBuilder around a local origin and pass it to AddSolid, which places the mesh as a landmark
 * and gives it a box to collide with, chosen by hand rather than taken from the mesh. Crops get no
 * box, while sheep and sign boards are shown only within kFineDetail. The variation drawn here
 * comes from scenery.dice, so an added or reordered draw changes what later draws yield.
 */
#include "content/models/city/nature/countryside.h"

#include "content/models/city/buildings/shop_fronts.h"
#include "content/models/city/nature/greenery.h"
#include "content/models/markers/markers.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr Color kWhitewash = Rgb(0xF4F0E6);
constexpr Color kSlate = Rgb(0x5E6878);
constexpr Color kTimber = Rgb(0x7A5436);
constexpr Color kSteel = Rgb(0xC9D0D6);

Polyline AtHeight(Polyline line, float height) {
    for (Vec3& point : line) point.y = height;
    return line;
}

/// A closed strip, with `inner` on the right hand of `outer`.
void AddRing(MeshBuilder& mesh, const Polyline& outer, const Polyline& inner) {
    // Points are paired by index, so `inner` needs at least as many as `outer`. The modulo closes
    // the strip: with 4 points, i = 3 joins back to 0.
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        mesh.Quad(outer[i], outer[next], inner[next], inner[i]);
    }
}

// `corner` and `opposite` are in the object's own coordinates, measured from `place` before the
// turn by `yaw`. The object is returned so that a caller can hang moving parts on it, as
// AddWindmill does.
Ref<Object> AddSolid(Scenery& scenery, const char* name, const MeshBuilder& mesh, Vec2 place, float yaw,
                     Vec3 corner, Vec3 opposite) {
    const Ref<Object> added = scenery.AddLandmark(name, mesh.Finish(), scenery.OnLand(place), yaw);
    AddSolidBox(added, corner, opposite);
    return added;
}

Vec2 AnywhereIn(Rect area, Dice& dice) {
    // The height of a Rect runs along z. Braces fix the order of the two draws, x first; plain
    // function arguments would leave it open.
    return {area.x + dice.Range(0, area.width), area.y + dice.Range(0, area.height)};
}

const Shape& SheepShape() {
    static const Shape shape = [] {
        MeshBuilder sheep;
        Plain(sheep, kWhitewash).Ellipsoid({0, 1.15f, 0}, {0.7f, 0.65f, 1.05f}, 8);
        sheep.Paint(Rgb(0x3A3434)).Ellipsoid({0, 1.2f, 1.2f}, {0.26f, 0.3f, 0.42f}, 6);
        for (const float z : {-0.55f, 0.55f})
            sheep.Mirrored([&] { sheep.Box({0.32f, 0.35f, z}, {0.16f, 0.7f, 0.16f}, kFaceWalls); });
        return sheep.Finish();
    }();
    return shape;
}

// The hub points up y and the arms lie flat around it, each along z before its turn. The axle in
// AddWindmill tips the whole wheel upright.
MeshBuilder ModelSails() {
    MeshBuilder sails;
    Plain(sails, kTimber).Cylinder({0, 0, 0}, {0, 0.9f, 0}, 0.7f, 8);
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto arm = sails.At(kZero, {0, turn, 0});
        sails.Paint(kTimber).BoxBetween({-0.2f, 0.3f, 0}, {0.2f, 0.7f, 12});
        sails.Paint(kWhitewash).BoxBetween({0.2f, 0.4f, 2.5f}, {2.8f, 0.55f, 11.8f});
    }
    return sails;
}

/// A girder of four bars with braces between them, from the origin up.
void AddLattice(MeshBuilder& mesh, float width, float length) {
    const float half = width / 2;
    // Rounding down leaves a remainder, which the braces share by spanning length / bays each. The
    // crane's mast, 43 long and 2.4 wide, gives 13.8, so 13 bays of 3.3.
    const int bays = static_cast<int>(length / width / 1.3f);
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto side = mesh.At(kZero, {0, turn, 0});
        mesh.Box({half, length / 2, half}, {0.25f, length, 0.25f}, kFaceWalls);
        for (int bay = 0; bay < bays; ++bay) {
            const float x = bay % 2 ? half : -half;
            mesh.Beam({x, length * bay / bays, half}, {-x, length * (bay + 1) / bays, half}, {0.16f, 0.16f},
                      Caps::None);
        }
    }
}

}  // namespace

void AddMeadowGround(Scenery& scenery, const KerbLine& asphaltEdge) {
    const Polyline shoulder = AtHeight(asphaltEdge(1.4f), 0.1f);
    const Polyline top = AtHeight(asphaltEdge(kVergeWidth), kKerbHeight);
    MeshBuilder verge;
    AddRing(Cover(verge, kGravelCovering), asphaltEdge(0), shoulder);
    AddRing(Cover(verge, kLawnCovering), shoulder, top);
    scenery.AddGround(verge);

    MeshBuilder far;
    AddRing(FarPlain(far, kLawnCovering.color.Shaded(0.88f)), AtHeight(shoulder, -0.15f),
            AtHeight(top, 0.1f));
    scenery.AddFarLikeness(far.Finish(), sight::kRoadPaint);

    Outline meadow;
    for (const Vec3 point : top) {
        // AddRing needs each point to keep its pairs, but the outline does not, so it drops a
        // point that lies within 0.01 of the last one kept.
        if (meadow.empty() || Distance(meadow.back(), PlaceOf(point)) > 0.01f)
            meadow.push_back(PlaceOf(point));
    }
    AddLand(scenery, meadow, kLawnCovering);
}

void AddField(Scenery& scenery, Rect area, Crop crop) {
    struct Rows {
        Covering covering;
        float pitch, width, height;
    };
    // Indexed by the value of Crop, so the entries must keep the order of the enum, and a new crop
    // needs one here.
    static constexpr Rows kRows[]{{{Surface::Grass, Rgb(0xF2CB58)}, 6, 5.4f, 1.5f},
                                  {{Surface::Leaves, Rgb(0xA488E8)}, 4, 2.6f, 1.1f},
                                  {{Surface::Leaves, Rgb(0x7CC860)}, 3.4f, 1.9f, 0.7f}};
    const Rows& rows = kRows[static_cast<size_t>(crop)];
    AddPatch(scenery, CornersOf(InsetArea(area, -1.5f)), {Surface::Grass, Rgb(0x96704C)});

    const float half = rows.width / 2;
    const Outline section{{-half, 0}, {0.35f - half, rows.height}, {half - 0.35f, rows.height}, {half, 0}};
    // Whole rows only, spread over the full width. Wheat on 50 gives 8 rows, 6.25 apart, with the
    // first centred at 3.125.
    const int count = static_cast<int>(area.width / rows.pitch);
    MeshBuilder plants;
    Cover(plants, rows.covering);
    for (int row = 0; row < count; ++row) {
        const auto place = plants.At({area.width * (row + 0.5f) / count, 0, 0});
        plants.Paint(rows.covering.color.Shaded(scenery.dice.Range(0.92f, 1)))
            .ExtrudeZ(section, 0, area.height);
    }
    // The rows take the height of the land at one corner, so the field stays level within itself
    // whatever the relief does further in.
    scenery.AddLandmark("Crop", plants.Finish(), scenery.OnLand({area.x, area.y}));
}

void AddPasture(Scenery& scenery, Rect area) {
    Outline fence = CornersOf(area);
    fence.push_back(fence.front());
    AddBoundary(scenery, Boundary::Pickets, fence);
    for (int i = 0; i < 16; ++i) {
        const Vec3 foot = scenery.OnLand(AnywhereIn(InsetArea(area, 3), scenery.dice));
        ShowWithin(sight::kFineDetail, SheepShape(),
                   scenery.props->AddChild("Sheep", foot, {0, scenery.dice.Range(0, 360), 0}));
    }
}

void AddOrchard(Scenery& scenery, Rect area) {
    // Blossom is listed twice to make it about twice as likely as Lime. The temporary array lives
    // until the call returns, which is as long as the span needs it.
    ScatterTrees(scenery, area, 17, std::array{Tree::Blossom, Tree::Blossom, Tree::Lime});
}

void AddHayRoll(Scenery& scenery, Vec2 place, float yaw) {
    MeshBuilder roll;
    Cover(roll, {Surface::Grass, Rgb(0xEBC765)}).Cylinder({-1.1f, 1.3f, 0}, {1.1f, 1.3f, 0}, 1.35f, 12);
    AddSolid(scenery, "Hay Roll", roll, place, yaw, {-1.1f, 0, -1.2f}, {1.1f, 2.6f, 1.2f});
}

void AddBarn(Scenery& scenery, Vec2 place, float yaw, Color paint) {
    constexpr float kDepth = 22;
    const Outline gable{{-12, 0}, {-12, 8}, {-7.5f, 14}, {0, 17}, {7.5f, 14}, {12, 8}, {12, 0}};
    const Outline roof{{-13, 7.2f}, {-7.9f, 14.5f}, {0, 17.6f}, {7.9f, 14.5f},  {13, 7.2f},
                       {12.5f, 7},  {7.4f, 13.9f},  {0, 16.9f}, {-7.4f, 13.9f}, {-12.5f, 7}};
    MeshBuilder barn;
    Cover(barn, {Surface::Ribbed, paint}).Crease(0).ExtrudeZ(gable, -kDepth, 0);
    Cover(barn, {Surface::Tiles, kSlate}).ExtrudeZ(roof, -kDepth - 0.8f, 0.8f);
    Plain(barn, paint.Shaded(0.7f)).BoxBetween({-4.6f, 0, 0}, {4.6f, 7.4f, 0.15f});
    barn.Paint(Rgb(0x2A2424)).BoxBetween({-1.4f, 10.2f, 0}, {1.4f, 13, 0.25f});
    barn.Paint(kWhitewash).BoxBetween({-1.8f, 9.8f, 0}, {1.8f, 13.4f, 0.15f});
    barn.BoxBetween({-5, 7.2f, 0}, {5, 7.8f, 0.35f}).Mirrored([&] {
        for (const float x : {0.2f, 4.8f, 11.8f}) barn.Box({x, 3.7f, 0.1f}, {0.5f, 7.4f, 0.5f});
        barn.Beam({0.2f, 0.2f, 0.2f}, {4.8f, 7.2f, 0.2f}, {0.3f, 0.4f});
        barn.Beam({4.8f, 0.2f, 0.2f}, {0.2f, 7.2f, 0.2f}, {0.28f, 0.4f});
    });
    AddSolid(scenery, "Barn", barn, place, yaw, {-12, 0, -kDepth}, {12, 14, 0});
}

void AddSilo(Scenery& scenery, Vec2 place, float height) {
    constexpr float kRadius = 5.3f;
    MeshBuilder silo;
    Plain(silo, kSteel).Lathe({{kRadius, 0}, {kRadius, height}}, 18);
    silo.Paint(Rgb(0x5F8FB8))
        .Lathe({{kRadius + 0.3f, height}, {3.6f, height + 2.6f}, {0, height + 3.8f}}, 18);
    silo.Paint(kSteel.Shaded(0.72f));
    for (float y = 3; y < height; y += 4) silo.Lathe({{kRadius + 0.08f, y}, {kRadius + 0.08f, y + 0.3f}}, 18);
    // A square for a round wall: its sides lie 0.7 inside the radius and its corners about 1.2
    // outside.
    AddSolid(scenery, "Silo", silo, place, 0, {-4.6f, 0, -4.6f}, {4.6f, height, 4.6f});
}

void AddWindmill(Scenery& scenery, Vec2 place, float yaw) {
    MeshBuilder mill;
    Cover(mill, kStoneWallCovering).Lathe({{6, 0}, {5.6f, 3}}, 12);
    Plain(mill, kWhitewash).Lathe({{5.6f, 3}, {3.6f, 18}}, 12);
    mill.Paint(Rgb(0xB8503C)).Lathe({{3.6f, 18}, {4.3f, 18}, {3.4f, 21}, {0, 23.2f}}, 12);
    mill.Paint(kTimber).Box({0, 2, 5.6f}, {2.2f, 4, 0.9f}).Cylinder({0, 19, 0}, {0, 19, 5.8f}, 0.5f, 6);
    mill.Paint(Rgb(0x34465C)).Box({0, 9, 4.7f}, {1.2f, 1.7f, 0.6f}).Box({0, 14, 4}, {1.1f, 1.5f, 0.6f});
    const Ref<Object> tower = AddSolid(scenery, "Windmill", mill, place, yaw, {-5, 0, -5}, {5, 18, 5});

    // The sails are a separate object because the tower's mesh stays still. The pitch of 90 turns
    // their y axis to the front, so the hub reaches from 5.6 to 6.5 and overlaps the shaft, which
    // ends at 5.8.
    const Ref<Object> axle = tower->AddChild("Axle", {0, 19, 5.6f}, {90, 0, 0});
    axle->isStatic = false;
    Spin(ModelSails().AddTo(axle, "Sails"), 14);
}

void AddRock(Scenery& scenery, Vec2 place, Vec3 size, Color color) {
    std::vector<Polyline> ledges;
    // x scales the outline and y is the share of the height. Where the width shrinks from 0.94 to
    // 0.78 while the height only goes from 0.4 to 0.47, a ledge forms.
    for (const Vec2 ledge : {Vec2{1, -0.05f}, {0.94f, 0.4f}, {0.78f, 0.47f}, {0.7f, 0.85f}, {0.42f, 1}}) {
        Polyline& ring = ledges.emplace_back(AcrossY(SquircleOutline(PlaceOf(size) * ledge.x, 3, 9), kZero));
        // WithY replaces the height, so the first factor only moves points sideways. The lowest
        // ring stays between -0.09 and -0.01 of the height, just below the rock's origin.
        for (Vec3& point : ring)
            point = WithY(point * scenery.dice.Range(0.9f, 1.05f),
                          size.y * (ledge.y + scenery.dice.Range(-0.04f, 0.04f)));
    }
    MeshBuilder rock;
    Cover(rock, {Surface::Asphalt, color})
        .Gradient(color.Shaded(0.8f), 0, color, size.y)
        .Crease(0)
        .Loft(ledges);
    AddSolid(scenery, "Rock", rock, place, 0, Flat(size) * -0.42f, WithY(size * 0.42f, size.y));
}

void AddHeap(Scenery& scenery, Vec2 place, float radius, Color color) {
    MeshBuilder heap;
    Cover(heap, {Surface::Grass, color})
        .Lathe({{radius, 0},
                {radius * 0.7f, radius * 0.25f},
                {radius * 0.2f, radius * 0.68f},
                {0, radius * 0.72f}},
               11);
    AddSolid(scenery, "Heap", heap, place, 0, Vec3{-0.6f, 0, -0.6f} * radius, Vec3(0.6f) * radius);
}

void AddBuildingFrame(Scenery& scenery, Rect area, int storeys) {
    constexpr float kStorey = 4.8f;
    // Rounding down gives whole bays of roughly 8. An area of 30 by 20 has 3 by 2 of them, each
    // 28.4 / 3 = 9.47 by 18.4 / 2 = 9.2.
    const glm::ivec2 bays(area.Size() / 8.0f);
    const Vec2 bay = (area.Size() - 1.6f) / Vec2(bays);
    const float height = storeys * kStorey;
    MeshBuilder frame;
    Plain(frame, Rgb(0xCFCBC2));
    for (int floor = 1; floor <= storeys; ++floor)
        frame.BoxBetween({0, floor * kStorey - 0.5f, 0}, {area.width, floor * kStorey, area.height});
    for (int x = 0; x <= bays.x; ++x) {
        // Columns run from 0 to 3 above the top slab: three storeys make 14.4, and the columns
        // reach 17.4.
        for (int z = 0; z <= bays.y; ++z)
            frame.Box({0.8f + x * bay.x, height / 2 + 1.5f, 0.8f + z * bay.y}, {0.9f, height + 3, 0.9f});
    }
    // The bricklayers have got further on the lower floors.
    Cover(frame, {Surface::Setts, Rgb(0xC8704C)});
    // Each floor up has one bay of wall less, and the loop stops before none is left. With 3 bays,
    // floor 0 has two walled and floor 1 has one.
    for (int floor = 0; floor < std::min(storeys, bays.x - 1); ++floor) {
        frame.BoxBetween({0.6f, floor * kStorey, 0.6f},
                         {(bays.x - 1 - floor) * bay.x, (floor + 1) * kStorey - 0.5f, area.height - 0.6f},
                         kFaceWalls);
    }
    AddSolid(scenery, "Building Frame", frame, {area.x, area.y}, 0, kZero, {area.width, height, area.height});
}

void AddTowerCrane(Scenery& scenery, Vec2 place, float yaw) {
    constexpr float kHeight = 38;
    MeshBuilder crane;
    AddLattice(Plain(crane, Rgb(0xFFC629)), 2.4f, kHeight + 5);
    {
        // The lattice grows along y, so the pitch lays it down along z, from -11 to 35. The block
        // ends the turn before the parts below, which use the crane's own coordinates.
        const auto jib = crane.At({0, kHeight, -11}, {90, 0, 0});
        AddLattice(crane, 1.7f, 46);
    }
    crane.Paint(kWhitewash).BevelBox({2.2f, kHeight - 2, 0.8f}, {2, 2.4f, 2.6f}, 0.2f);
    crane.Paint(Rgb(0x9A9890)).Box({0, 0.6f, 0}, {5, 1.2f, 5}).Box({0, kHeight - 1.6f, -9}, {2.4f, 3, 3.4f});
    crane.Paint(Rgb(0x30343A));
    for (const float z : {-10.0f, 26.0f})
        crane.Beam({0, kHeight + 5, 0}, {0, kHeight + 0.8f, z}, {0.14f, 0.14f});
    crane.Beam({0, kHeight, 24}, {0, kHeight - 12, 24.01f}, {0.14f, 0.14f});
    crane.Paint(Rgb(0xB8503C)).Box({0, kHeight - 12.3f, 24}, {9, 0.7f, 0.6f});
    AddSolid(scenery, "Tower Crane", crane, place, yaw, {-2.5f, 0, -2.5f}, {2.5f, kHeight, 2.5f});
}

void AddSignBoard(Scenery& scenery, Vec2 place, float yaw, const SignFace& face) {
    MeshBuilder sign;
    Plain(sign, kSlate).Box({0, 6, 0}, {12.4f, 3.4f, 0.3f}).Mirrored([&] {
        sign.Box({5, 2.2f, 0}, {0.35f, 4.4f, 0.3f}, kFaceWalls);
    });
    // The face lies 0.05 in front of the board, whose front is at 0.15, and leaves a border of
    // 0.2.
    sign.Use(SignMaterial(face)).Cell({0, 0, 1, 1}).Paint(kWhite).Panel({0, 6, 0.2f}, {12, 3}, kForward);
    const Ref<Object> board = scenery.buildings->AddChild("Sign Board", scenery.OnLand(place), {0, yaw, 0});
    ShowWithin(sight::kFineDetail, sign.Finish(), board);
    // A box for each post and none for the board leaves the way between them open.
    for (const float x : {-5.0f, 5.0f}) AddSolidBox(board, {x - 0.2f, 0, -0.2f}, {x + 0.2f, 4.4f, 0.2f});
}

}  // namespace kerb
