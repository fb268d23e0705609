/*
 * Models a rescue helicopter as one fixed body and two rotors that can turn on their own. The hull
 * is lofted through the rings of kRibs, and the red belly and the windows are thin sheets laid
 * over the same rings, so a changed rib reshapes them together. Ribs and ring points are picked by
 * index, which ties the calls in BuildFuselage to the table's order.
 */
#include "content/models/kit/mesh_builder.h"
#include "content/models/vehicles/design_colors.h"
#include "content/models/vehicles/work_vehicles.h"

namespace kerb {
namespace {

constexpr Color kRescueRed = Rgb(0xE2312B);
constexpr Color kIron = Rgb(0x33373E);
constexpr Vec3 kRotorHub{0, 4.35f, 0};
constexpr Vec3 kTailHub{0.25f, 3.7f, -8.3f};
constexpr int kSides = 20;

struct FuselageRib {
    float z;
    float y;
    Vec2 size;
};

// Runs from tail to nose, indices 0 to 10; inserting a rib shifts the windows. The close pair at
// 0.7 and 0.9 leaves a pillar 0.2 wide between two of them.
constexpr FuselageRib kRibs[] = {
    {-8.2f, 2.75f, {0.3f, 0.35f}}, {-4, 2.6f, {0.75f, 0.85f}},  {-2.9f, 2.35f, {1.8f, 1.8f}},
    {-1.7f, 2.05f, {2.7f, 2.6f}},  {-0.5f, 2.0f, {2.8f, 2.7f}}, {0.7f, 2.0f, {2.8f, 2.7f}},
    {0.9f, 2.0f, {2.8f, 2.7f}},    {1.9f, 1.92f, {2.6f, 2.5f}}, {2.8f, 1.68f, {2.1f, 1.9f}},
    {3.5f, 1.42f, {1.3f, 1.1f}},   {3.8f, 1.35f, {0.4f, 0.35f}}};

/// Its points run from the right side over the top.
Polyline RibRing(const FuselageRib& rib, float grown = 0) {
    // `grown` is added to the full width and height, so a coat's 0.05 lifts it 0.025 off the hull
    // on each side.
    return AcrossZ(SquircleOutline(rib.size + grown, 2.6f, kSides), {0, rib.y, rib.z});
}

/// A coat over ribs `first` to `last`, between two of their points.
void AddCoat(MeshBuilder& body, int first, int last, int fromPoint, int toPoint) {
    std::vector<Polyline> rows(toPoint - fromPoint + 1);
    for (int rib = first; rib <= last; ++rib) {
        const Polyline ring = RibRing(kRibs[rib], 0.05f);
        // Fills one row per ring point, running along the ribs. The wrap also accepts negative
        // points: -1 becomes 19.
        for (int point = fromPoint; point <= toPoint; ++point)
            rows[point - fromPoint].push_back(ring[(point + kSides) % kSides]);
    }
    body.Sheet(rows);
}

MeshBuilder BuildFuselage() {
    MeshBuilder body(GlossyMaterial());
    std::vector<Polyline> rings;
    for (const FuselageRib& rib : kRibs) rings.push_back(RibRing(rib));
    body.Crease(70).Paint(kChalk).Loft(rings);
    // Of the 20 points, 0 is the right side, 5 the top and 10 the left, so 11 to 19 cover the
    // underside.
    AddCoat(body.Paint(kRescueRed), 0, 10, 11, 19);
    body.Ellipsoid({0, 3.35f, -0.7f}, {0.85f, 0.6f, 2.0f});
    // The fin is 0.16 thick, so kTailHub at x 0.25 holds the tail rotor's centre 0.17 clear of its
    // side.
    body.ExtrudeX(
        {{-7.4f, 2.7f}, {-8.2f, 4.3f}, {-8.75f, 4.3f}, {-8.35f, 2.7f}, {-8.55f, 1.9f}, {-8.2f, 1.9f}}, -0.08f,
        0.08f);
    body.BevelBox({0, 2.72f, -6.6f}, {2.6f, 0.1f, 0.6f}, 0.04f);
    body.Paint(kIron).Cylinder({0, 3.7f, 0}, kRotorHub, 0.14f, 8);
    body.Mirrored([&] {
        body.Paint(kIron).Tube({{1.45f, 0.1f, -2}, {1.45f, 0.1f, 2.2f}, {1.45f, 0.4f, 2.8f}}, 0.09f);
        for (const float z : {-1.1f, 1.4f})
            body.Tube({{1.45f, 0.1f, z}, {1.3f, 0.6f, z}, {0.8f, 0.95f, z}}, 0.07f);
        body.Paint(kRescueRed)
            .Box({1.37f, 2.3f, -1.1f}, {0.1f, 0.8f, 0.25f})
            .Box({1.37f, 2.3f, -1.1f}, {0.1f, 0.25f, 0.8f});
    });
    body.Use(PolishedMaterial()).Gradient(Rgb(0x0F1823), 1.6f, Rgb(0x34506B), 3.2f).Mirrored([&] {
        AddCoat(body, 4, 5, 0, 2);
        AddCoat(body, 6, 7, 0, 2);
        // Reaches point 5, the top middle, so that the mirrored half meets it along the centre
        // line.
        AddCoat(body, 7, 9, 1, 5);
    });
    return body;
}

/// Around the y axis.
MeshBuilder BuildRotor(int blades, float radius) {
    MeshBuilder rotor(SatinMaterial());
    // Longer blades are broader: a radius of 6.4 gives 0.44, and 1.05 gives about 0.17.
    const float chord = 0.12f + radius * 0.05f;
    rotor.Paint(kIron).Ellipsoid(kZero, {chord, 0.16f, chord}, 8);
    for (int i = 0; i < blades; ++i) {
        const auto turned = rotor.At(kZero, {0, 360.0f * i / blades, 0});
        rotor.Paint(kIron).Beam(kZero, kForward * (radius * 0.88f), {chord, 0.05f});
        rotor.Paint(Rgb(0xFFC629)).Beam(kForward * (radius * 0.88f), kForward * radius, {chord, 0.05f});
    }
    return rotor;
}

}  // namespace

HelicopterModel AddHelicopter(Ref<Object> parent) {
    const Ref<Object> root = BuildFuselage().AddTo(parent, "Helicopter");
    // The hub object stays unturned and its blades are rolled by 90 degrees, which lays their axis
    // along the hub's x. The tail rotor therefore spins about x, and the main one about y.
    const Ref<Object> tailRotor = root->AddChild("Tail Rotor", kTailHub);
    BuildRotor(3, 1.05f).AddTo(tailRotor, "Blades", kZero, {0, 0, 90});
    return {root, BuildRotor(4, 6.4f).AddTo(root, "Rotor", kRotorHub), tailRotor};
}

}  // namespace kerb
