/*
 * Models the props that missions place in the world, from tents and barriers to the tools a
 * fireman holds. Each Shape function fills its own MeshBuilder and answers the finished shape, so
 * calls do not affect each other. Within a builder, paint, material and pose stay in force until
 * changed, which makes the order of the calls matter. Helpers add striped bars, crosses and ground
 * borders to a builder passed in, and parts that would share a plane are set slightly apart to
 * avoid flicker.
 */
#include "content/models/missions/mission_props.h"

#include "content/art/painter.h"
#include "content/models/city/scenery.h"

namespace kerb {
namespace {

constexpr Color kRescueRed = Rgb(0xE03C34);
constexpr Color kWarningYellow = Rgb(0xFFC629);
constexpr Color kCanvasWhite = Rgb(0xF2F0E8);
constexpr Color kIron = Rgb(0x30343A);
constexpr Color kBareSteel = Rgb(0xB8C0C8);
constexpr Color kPlank = Rgb(0xB88850);
constexpr Color kCharcoal = Rgb(0x2C2624);

/// A bar in stripes of about `stripe`.
void AddStripedBar(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 section, float stripe, Color first,
                   Color second) {
    // Rounding down makes stripes at least as long as asked, and a bar shorter than one stripe
    // still gets one. Length 5 with stripes of 1.1 gives 4 of 1.25 each.
    const int count = std::max(1, static_cast<int>(Distance(from, to) / stripe));
    for (int i = 0; i < count; ++i) {
        mesh.Paint(i % 2 ? second : first)
            .Beam(Lerp(from, to, static_cast<float>(i) / count), Lerp(from, to, (i + 1.0f) / count), section);
    }
}

// Two bars in one plane; their overlap does not show because both have the same colour.
void AddRescueCross(MeshBuilder& mesh, Vec3 centre, float size, Vec3 facing) {
    mesh.Paint(kRescueRed)
        .Panel(centre, Vec2{size, size / 3}, facing)
        .Panel(centre, Vec2{size / 3, size}, facing);
}

/// A flat strip around an outline on the ground, inward, in two colours by turns.
void AddGroundBorder(MeshBuilder& mesh, const Outline& outline, float share, Color first, Color second) {
    const Polyline edge = AcrossY(outline, kUp * 0.1f);
    // Shrinks the outline towards the origin in x and z and keeps its height, so the outline must
    // lie around the origin.
    const Vec3 inward{1 - share, 1, 1 - share};
    for (size_t i = 0; i < edge.size(); ++i) {
        const Vec3 next = edge[(i + 1) % edge.size()];
        // One colour for each side of the outline: it takes an even number of points for the
        // colours to alternate across the closing side too.
        mesh.Paint(i % 2 ? second : first).Quad(next, edge[i], edge[i] * inward, next * inward);
    }
}

// The tools share a frame: the hand is near the origin and the working end points along +z.
void ModelExtinguisher(MeshBuilder& tool) {
    tool.Paint(kRescueRed).Lathe({{0, -0.5f}, {0.085f, -0.5f}, {0.085f, -0.13f}, {0.03f, -0.05f}}, 10);
    tool.Paint(kCanvasWhite).Lathe({{0.088f, -0.35f}, {0.088f, -0.22f}}, 10);
    tool.Paint(kIron)
        .Box({0, -0.02f, 0}, {0.04f, 0.07f, 0.14f})
        .Cone({0, -0.03f, 0.05f}, {0, -0.03f, 0.3f}, 0.015f, 0.05f, 8);
}

void ModelChainsaw(MeshBuilder& tool) {
    tool.Paint(Rgb(0xFF7C20)).BevelBox({0, -0.03f, 0.2f}, {0.16f, 0.2f, 0.28f}, 0.03f);
    tool.Paint(kIron).Box(kZero, {0.04f, 0.04f, 0.16f});
    tool.Tube({{-0.1f, -0.05f, 0.26f}, {-0.1f, 0.15f, 0.26f}, {0.1f, 0.15f, 0.26f}, {0.1f, -0.05f, 0.26f}},
              0.014f);
    // The dark plate is taller and longer but thinner than the steel laid over it, so steel shows
    // on both flanks with a dark rim around it.
    tool.BevelBox({0, -0.05f, 0.58f}, {0.016f, 0.11f, 0.54f}, 0.005f);
    tool.Paint(kBareSteel).Box({0, -0.05f, 0.57f}, {0.024f, 0.08f, 0.5f});
}

void ModelAxe(MeshBuilder& tool) {
    tool.Paint(kPlank).Cylinder({0, 0, -0.12f}, {0, 0, 0.68f}, 0.022f, 6);
    tool.Paint(kRescueRed)
        .ExtrudeX({{0.6f, 0.14f}, {0.66f, 0.03f}, {0.68f, -0.12f}, {0.54f, -0.12f}, {0.57f, 0.03f}}, -0.025f,
                  0.025f);
    // Starts from the head's two lower points and is half as thick, so the edge joins on without a
    // gap.
    tool.Paint(kBareSteel)
        .ExtrudeX({{0.68f, -0.12f}, {0.7f, -0.18f}, {0.52f, -0.18f}, {0.54f, -0.12f}}, -0.012f, 0.012f);
}

void ModelWrench(MeshBuilder& tool) {
    tool.Paint(kRescueRed).Box({0, 0, 0.12f}, {0.03f, 0.05f, 0.4f});
    tool.Paint(kBareSteel).Box({0, 0, 0.34f}, {0.035f, 0.15f, 0.05f});
    // The jaws cover 0.035 to 0.075 on either side, leaving an opening of 0.07 and ending flush
    // with the crosspiece.
    for (const float y : {-0.055f, 0.055f}) tool.Box({0, y, 0.4f}, {0.035f, 0.04f, 0.09f});
}

}  // namespace

Shape TentShape() {
    const Outline gable{{-5, 0}, {-5, 3.6f}, {0, 6}, {5, 3.6f}, {5, 0}};
    MeshBuilder tent;
    tent.Crease(0).Paint(kCanvasWhite).ExtrudeZ(gable, -6, 6);
    // The roof is a bent sheet, hollow on its underside, that juts out past the walls at both
    // ends.
    tent.Paint(Rgb(0x6C8458)).ExtrudeZ({{-5.4f, 3.3f}, {0, 6.2f}, {5.4f, 3.3f}, {0, 5.9f}}, -6.3f, 6.5f);
    tent.Paint(Rgb(0x2C3030))
        .Panel({0, 0, 6.03f}, Outline{{-2, 0}, {-1.3f, 3.3f}, {1.3f, 3.3f}, {2, 0}}, kForward);
    // With size 1.6 around 4.5 the cross starts at 3.7, above the entrance that ends at 3.3.
    AddRescueCross(tent, {0, 4.5f, 6.04f}, 1.6f, kForward);
    AddRescueCross(tent, {0, 3, -6.04f}, 2.6f, -kForward);
    // Only the +x half is written out; Mirrored repeats it at -x.
    tent.Mirrored([&] {
        AddRescueCross(tent, {5.04f, 1.8f, 0}, 2.4f, kRight);
        tent.Paint(kCanvasWhite.Shaded(0.85f)).Cone({2.2f, 0, 6.1f}, {1.4f, 3.3f, 6.1f}, 0.35f, 0.12f, 6);
    });
    return tent.Finish();
}

Shape HelipadShape() {
    const TexturePtr paint = PaintPicture(256, 256, [](Painter& p) {
        p.Fill(Rgb(0x5C6068)).Grain(0.05f).Ring({128, 128}, 110, 10, kWarningYellow);
        p.Text("H", {128, 128}, 160, kCanvasWhite, Font::Black);
    });
    MeshBuilder pad(MakeMaterial({.texture = paint, .decal = 1}));
    return pad.Panel(kUp * 0.08f, EllipseOutline({18, 18}, 32), kUp).Finish();
}

Shape LandmineShape() {
    MeshBuilder mine(SatinMaterial());
    mine.Paint(Rgb(0x6C5438)).Lathe({{1.3f, 0}, {0.8f, 0.12f}}, 12);
    mine.Crease(20).Paint(Rgb(0x485038)).Lathe({{0.8f, 0}, {0.8f, 0.3f}, {0.62f, 0.42f}, {0, 0.42f}}, 14);
    // The button starts at 0.4, inside the body whose top is at 0.42, so no gap can show.
    mine.Use(GlowingMaterial()).Paint(kRescueRed).Cylinder({0, 0.4f, 0}, {0, 0.56f, 0}, 0.25f, 10);
    return mine.Finish();
}

Shape MineWarningShape() {
    const TexturePtr paint = PaintPicture(128, 128, [](Painter& p) {
        p.Fill(kRescueRed).Frame({4, 4, 120, 120}, 4, kWhite, 6).Icon("warning", {64, 48}, 70, kWhite);
        p.FitText("MINES", {14, 86, 100, 28}, kWhite, Font::Black);
    });
    MeshBuilder sign;
    sign.Paint(kPlank).Box({0, 1.3f, 0}, {0.2f, 2.6f, 0.1f}).Box({0, 3.4f, 0}, {2.3f, 2.3f, 0.12f});
    sign.Use(MakeMaterial({.texture = paint})).Paint(kWhite);
    // The board is 0.12 thick, so 0.08 from its middle puts each picture 0.02 in front of the
    // wood.
    for (const Vec3 side : {kForward, -kForward})
        sign.Panel(kUp * 3.4f + side * 0.08f, Vec2{2.2f, 2.2f}, side);
    return sign.Finish();
}

Shape StretcherShape() {
    MeshBuilder stretcher(SatinMaterial());
    stretcher.Paint(Rgb(0xFF8A3C)).BevelBox({0, 1.11f, 0}, {0.95f, 0.18f, 3}, 0.06f);
    stretcher.Mirrored([&] {
        stretcher.Paint(kBareSteel).Cylinder({0.5f, 1, -1.6f}, {0.5f, 1, 1.6f}, 0.04f, 6);
        for (const float z : {-1.0f, 1.0f}) {
            // Each leg runs from one end at the top to the other end at the bottom, so the two on
            // a side cross in an X.
            stretcher.Paint(kBareSteel).Cylinder({0.45f, 1, -z}, {0.45f, 0.16f, z}, 0.035f, 6);
            // The axle is as high as the wheel's radius, so the wheels stand on y = 0.
            stretcher.Paint(kIron).Cylinder({0.42f, 0.16f, z}, {0.52f, 0.16f, z}, 0.16f, 8);
        }
    });
    return stretcher.Finish();
}

Shape GatePostShape() {
    MeshBuilder post(SatinMaterial());
    post.Paint(kWarningYellow).BevelBox({0, 1.05f, 0}, {0.9f, 2.1f, 0.8f}, 0.1f);
    post.Paint(kIron)
        .Box({0, 0.1f, 0}, {1.2f, 0.2f, 1.1f})
        .Cylinder(WithY(kZero, kGatePivot.y), kGatePivot, 0.22f, 8);
    post.Use(GlowingMaterial()).Paint(Rgb(0xFF8A20)).Cone({0, 2.1f, 0}, {0, 2.45f, 0}, 0.2f, 0.15f, 8);
    return post.Finish();
}

Shape GateArmShape(float length) {
    MeshBuilder arm(SatinMaterial());
    // The origin is the pivot and the bar runs from it along +x, so turning the shape about its
    // origin swings the gate. The block added next reaches back to -1.1 as a counterweight.
    AddStripedBar(arm, kZero, kRight * length, {0.18f, 0.36f}, 1.1f, kRescueRed, kCanvasWhite);
    return arm.Paint(kIron).BevelBox({-0.5f, 0, 0}, {1.2f, 0.6f, 0.26f}, 0.05f).Finish();
}

Shape SiteFenceShape(float length) {
    const float half = length / 2;
    // Spans are 4 or longer: a length of 10 makes 2 spans of 5 and 3 posts. At least one span
    // keeps the division below valid for short fences.
    const int spans = std::max(1, static_cast<int>(length / 4));
    MeshBuilder fence(SatinMaterial());
    for (const float y : {0.85f, 1.6f})
        AddStripedBar(fence, {-half, y, 0}, {half, y, 0}, {0.1f, 0.42f}, 1, kRescueRed, kCanvasWhite);
    for (int post = 0; post <= spans; ++post) {
        const float x = Lerp(-half, half, static_cast<float>(post) / spans);
        fence.Paint(kBareSteel).Box({x, 1, 0}, {0.16f, 2, 0.16f});
        fence.Paint(kIron).Box({x, 0.1f, 0}, {0.4f, 0.2f, 1});
    }
    return fence.Finish();
}

// The belt's upper side is y = 0 and the feet stand at -height, so the model has to be placed
// `height` above the floor. Goods move along z.
Shape ConveyorShape(float length, float width, float height, float overhang) {
    const float half = length / 2;
    const float edge = width / 2;
    MeshBuilder belt(SatinMaterial());
    // Stops 0.25 short at each end, where rollers of that radius round the belt off to its full
    // length.
    belt.Paint(kIron).BoxBetween({-edge, -0.5f, -half + 0.25f}, {edge, 0, half - 0.25f});
    for (const float z : {0.25f - half, half - 0.25f})
        belt.Cylinder({-edge, -0.25f, z}, {edge, -0.25f, z}, 0.25f, 10);
    belt.Paint(kIron.Shaded(1.7f));
    // Cross strips every 0.9, ending clear of the front roller: a length of 6 gets six, from -2.2
    // to 2.3.
    for (float z = 0.8f - half; z < half - 0.4f; z += 0.9f)
        belt.Panel({0, 0.01f, z}, Vec2{width, 0.12f}, kUp);

    // The front legs stand back by `overhang`, which leaves that end of the belt free. Length 10
    // and overhang 3 put them at 1.8 and the back legs at -4.5.
    const float front = half - overhang - 0.2f;
    const float back = 0.5f - half;
    belt.Mirrored([&] {
        const float x = edge + 0.12f;
        belt.Paint(kWarningYellow).BoxBetween({edge, -0.6f, -half}, {edge + 0.24f, 0.2f, half});
        belt.Paint(Rgb(0x3C6C9C)).Beam({x, -height, back}, {x, -0.6f, front}, {0.16f, 0.16f});
        for (const float z : {back, front}) {
            belt.BoxBetween({edge, -height, z - 0.17f}, {edge + 0.3f, -0.6f, z + 0.17f});
            belt.Box({x, 0.1f - height, z}, {0.8f, 0.2f, 0.8f});
        }
    });
    return belt.Finish();
}

Shape BoulderShape(float radius) {
    // A fixed seed, so boulders of one radius come out alike.
    Dice dice(4);
    std::vector<Polyline> rings;
    // x is the ring's radius and y its height, both as shares of `radius`.
    for (const Vec2 ring : {Vec2{0.55f, -0.9f}, {1.02f, -0.35f}, {1, 0.4f}, {0.5f, 0.92f}}) {
        rings.push_back(AcrossY(EllipseOutline(Vec2(2 * radius * ring.x), 7), kUp * (radius * ring.y)));
        // Rings are at least 0.52 radii apart in height and a point moves 0.16 at most, so
        // neighbouring rings cannot pass through each other.
        for (Vec3& point : rings.back()) point += dice.InsideUnitSphere() * (0.16f * radius);
    }
    MeshBuilder boulder;
    return Cover(boulder, {Surface::Asphalt, Rgb(0xE8CCA0)}).Crease(0).Loft(rings).Finish();
}

Shape ParcelShape(Vec3 size) {
    MeshBuilder parcel;
    parcel.Paint(Rgb(0xC89C64)).BevelBox(kZero, size, size.y * 0.03f);
    // One percent larger than the parcel in height and depth, so the tape shows on all four faces
    // it crosses; the label beside it does the same on the two ends.
    parcel.Paint(Rgb(0xECD8AC)).Box(kZero, size * Vec3{0.18f, 1.01f, 1.01f});
    return parcel.Paint(kCanvasWhite)
        .Box(size * Vec3{0.29f, 0.15f, 0}, size * Vec3{0.25f, 0.22f, 1.01f})
        .Finish();
}

Shape HayBaleShape(Vec3 size) {
    MeshBuilder bale;
    Cover(bale, {Surface::Grass, Rgb(0xF0CC68)}).Tile({2, 2}).BevelBox(kZero, size, size.y * 0.12f);
    for (const float z : {-0.25f, 0.25f})
        bale.Paint(Rgb(0x8C6434)).Box({0, 0, z * size.z}, size * Vec3{1.01f, 1.01f, 0.035f});
    return bale.Finish();
}

Shape DumpPitShape(Vec2 size) {
    // 48 points is an even number, which the two-coloured border needs in order to close.
    const Outline outline = SquircleOutline(size, 6, 48);
    MeshBuilder pit;
    Cover(pit, {Surface::Setts, Rgb(0x5C4C40)}).Panel(kUp * 0.07f, outline, kUp);
    AddGroundBorder(Plain(pit, kWhite), outline, 0.08f, kWarningYellow, kIron);
    return pit.Finish();
}

Shape BurntStackShape() {
    struct Crate {
        Vec3 centre;
        float side, yaw, scorch;
    };
    // Three crates stand on the ground, their centres half a side high. The third starts at 1.95 -
    // 0.55 = 1.4, right on top of the second, and sinks a little into the first.
    constexpr Crate kCrates[]{{{-0.95f, 0.8f, 0.5f}, 1.6f, 8, 0.4f},
                              {{0.85f, 0.7f, 0.8f}, 1.4f, -14, 0.6f},
                              {{-0.1f, 1.95f, 0.5f}, 1.1f, 32, 0.9f},
                              {{-0.6f, 0.6f, -1.1f}, 1.2f, 20, 0.7f}};
    MeshBuilder stack;
    for (const Crate& crate : kCrates) {
        const auto place = stack.At(crate.centre, {0, crate.yaw, 0});
        // `scorch` runs from 0 for plain wood to 1 for charcoal.
        Cover(stack, {Surface::Ribbed, Lerp(kPlank, kCharcoal, crate.scorch)}).Box(kZero, Vec3(crate.side));
    }
    Plain(stack, kWhite)
        .Gradient(Rgb(0xA83C2C), 0, kCharcoal, 1.6f)
        .Cylinder({1.1f, 0, -0.9f}, {1.1f, 1.6f, -0.9f}, 0.6f, 10);
    return stack.Paint(kCharcoal).Panel(kUp * 0.07f, EllipseOutline({5.4f, 5}, 11), kUp).Finish();
}

Shape FallenTreeShape(float length) {
    const float half = length / 2;
    MeshBuilder tree;
    // The thick end's centre is as high as its radius, so it rests on the ground; the thin end
    // hangs 0.1 above it.
    Plain(tree, Rgb(0x74543A)).Cone({-half, 0.7f, 0}, {half, 0.5f, 0}, 0.7f, 0.4f, 9);
    // A pale disc narrower than the trunk, so a ring of bark stays visible around the cut.
    tree.Paint(Rgb(0xE4C48C)).Cylinder({-half - 0.03f, 0.7f, 0}, {-half, 0.7f, 0}, 0.58f, 9);
    // The last tip lies 0.6 past the trunk and carries leaves, so the model is longer than
    // `length`. The first branch starts 3.2 before the trunk's end, so `length` should not be less
    // than that.
    for (const Vec3 tip :
         {Vec3{half - 1.2f, 2.1f, 0.9f}, {half - 0.2f, 1.3f, -1.2f}, {half + 0.6f, 1.2f, 0.3f}}) {
        Plain(tree, Rgb(0x74543A)).Cone({tip.x - 2, 0.6f, 0}, tip, 0.22f, 0.1f, 5);
        Cover(tree, {Surface::Leaves, Rgb(0x68AC48)}).Ellipsoid(tip, {1.4f, 1.1f, 1.2f}, 8);
    }
    return tree.Finish();
}

Shape BoardedDoorShape() {
    MeshBuilder door;
    door.Paint(Rgb(0x54402C)).BoxBetween({-1.7f, 0, -0.1f}, {1.7f, 3.7f, 0.1f});
    door.Paint(kCanvasWhite).Box({0, 3.85f, 0}, {4, 0.3f, 0.4f});
    door.Mirrored([&] { door.Box({1.85f, 1.85f, 0}, {0.3f, 3.7f, 0.4f}); });
    // x is the board's height and y its tilt in degrees. The boards are deeper than the frame,
    // 0.56 against 0.4, so they stand out on both sides.
    for (const Vec2 board : {Vec2{0.8f, 8}, {1.8f, -12}, {2.9f, 6}}) {
        const auto place = door.At({0, board.x, 0}, {0, 0, board.y});
        door.Paint(kPlank).Box(kZero, {4.1f, 0.5f, 0.56f});
    }
    return door.Finish();
}

Shape ToolShape(FiremanTool tool) {
    // Picked by the enum's value without a range check: the order must match FiremanTool, and a
    // new tool needs its entry here.
    constexpr std::array kModellers{ModelExtinguisher, ModelChainsaw, ModelAxe, ModelWrench};
    MeshBuilder mesh(SatinMaterial());
    kModellers[static_cast<size_t>(tool)](mesh);
    return mesh.Finish();
}

}  // namespace kerb
