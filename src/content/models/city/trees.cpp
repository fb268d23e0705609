/*
 * Models trees in three grades of detail and plants them. Each species is one row of numbers, from
 * which a full, a plain and a far shape are built on first use and then shared by its trees. A
 * planted tree carries the full and the plain shape, which change over at 120 and end at 250;
 * ScatterTrees adds the far one to the skyline from there on. Planting rolls the town's dice, so
 * its order is part of what a seed gives.
 */
#include "content/models/city/greenery.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kFullTreeSight = 120;
constexpr float kPlainTreeSight = 250;
constexpr Color kBark = Rgb(0x8A6A50);

enum class Habit { Round, Conifer, Fronds };

struct Species {
    Habit habit;
    uint32_t shade;  ///< the leaves low down
    uint32_t light;  ///< and at the top
    // Below zero, as in the last row, there is no trunk and the crown starts under the ground.
    float trunk;     ///< the height at which the crown begins
    Vec2 crown;      ///< its radius and height
};

/// In the order of Tree.
constexpr std::array<Species, 8> kSpecies{{
    {Habit::Round, 0x3C7C40, 0x8CCC54, 4.8f, {3.7f, 7.2f}},
    {Habit::Round, 0x5C9438, 0xC0DC5C, 4.8f, {3.4f, 7.4f}},
    {Habit::Round, 0xD8789C, 0xFFD4E0, 4.4f, {3.6f, 5.8f}},
    {Habit::Round, 0xC8582C, 0xFFB848, 4.6f, {3.4f, 6.6f}},
    {Habit::Round, 0x38743C, 0x84BC50, 2.2f, {2.1f, 12}},
    {Habit::Conifer, 0x24583C, 0x58A05C, 2.2f, {3.6f, 12}},
    {Habit::Fronds, 0x388440, 0x98D058, 11, {4.8f, 2}},
    {Habit::Round, 0x3C7C40, 0x8CC454, -0.5f, {2, 3}},
}};

/// A ball of twenty faces, shaded partly as itself and partly as a piece of the whole crown.
void AddClump(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Vec3 crownCentre, Dice& dice) {
    const Quat turn = Euler(dice.Range(0, 360), 0, 0) * Euler(0, centre.x * 97, 0);
    const auto corner = [&](Vec3 direction) {
        const Vec3 out = turn * direction;
        const Vec3 position = centre + out * radii;
        return MeshBuilder::Corner{
            position, Normalized(out + Normalized(position - crownCentre) + kUp * 0.4f), {}};
    };
    const auto ring = [&](int i) {
        // Ten corners, 36 degrees apart, alternate above and below the middle and make an
        // icosahedron with the two poles. 0.894 and 0.447 are 2 and 1 over the root of 5, which
        // puts them on the unit ball. From 10 on, `i` goes round again to the first corners.
        const float angle = i * kPi / 5;
        return corner({0.894f * std::sin(angle), i % 2 == 0 ? 0.447f : -0.447f, 0.894f * std::cos(angle)});
    };
    for (int i = 0; i < 10; i += 2) {
        mesh.Triangle(corner(kUp), ring(i), ring(i + 2)).Triangle(ring(i), ring(i + 1), ring(i + 2));
        mesh.Triangle(ring(i + 2), ring(i + 1), ring(i + 3)).Triangle(corner(-kUp), ring(i + 3), ring(i + 1));
    }
}

void AddRoundCrown(MeshBuilder& mesh, const Species& species, bool isFull) {
    // Seeded from the species and not from the town: shapes are built once and kept, so rolls from
    // the town's dice would make its layout depend on which shapes existed already.
    Dice dice(species.light);
    const Vec3 radii{species.crown.x, species.crown.y / 2, species.crown.x};
    const Vec3 centre = kUp * (species.trunk + radii.y);
    if (!isFull) return AddClump(mesh, centre, radii * 1.08f, centre - kUp, dice);
    AddClump(mesh, centre + kUp * radii * 0.25f, radii * 0.82f, centre, dice);
    for (int i = 0; i < 4; ++i) {
        const Vec3 out =
            Euler(0, i * 90 + dice.Range(-15, 15), 0) * Vec3{0, i % 2 == 0 ? -0.38f : -0.15f, 0.5f};
        AddClump(mesh, centre + out * radii, radii * 0.62f, centre, dice);
    }
}

void AddConiferCrown(MeshBuilder& mesh, const Species& species, bool isFull) {
    const int tiers = isFull ? 4 : 1;
    for (int i = 0; i < tiers; ++i) {
        // Each full tier spans two fifths of the crown and starts a fifth above the last. With a
        // trunk of 2.2 and a crown of 12 they cover 2.2 to 7, 4.6 to 9.4 and so on up to 14.2; the
        // single plain tier covers the whole height.
        const float bottom = species.trunk + species.crown.y * i / (tiers + 1);
        const float top = species.trunk + species.crown.y * (i + 2) / (tiers + 1);
        const float radius = species.crown.x * (1 - 0.19f * i);
        mesh.Lathe({{0, bottom + 0.5f}, {radius, bottom}, {0, top}}, isFull ? 7 : 5);
    }
}

void AddFronds(MeshBuilder& mesh, const Species& species, bool isFull) {
    const int count = isFull ? 10 : 5;
    const int steps = isFull ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        const auto place = mesh.At(kUp * species.trunk, {i % 2 == 0 ? -18 : 12, 360.0f * i / count, 0});
        const auto rib = [&](int step, float side) {
            const float t = static_cast<float>(step) / steps;
            const float width = 0.12f + 0.85f * std::sin(t * kPi);
            // The leaf rises and then droops: it is 0.64 up at a `t` of 0.4, and its tip is 0.8
            // below its root.
            const Vec3 position{side * width, 3.2f * t - 4 * t * t, species.crown.x * t};
            return MeshBuilder::Corner{position, Normalized({side * 0.4f, 1, t * 0.6f}), {}};
        };
        for (int step = 0; step < steps; ++step) {
            for (const float side : {-1.0f, 1.0f}) {  // Once for each side of the leaf.
                // Changing the sign of `side` swaps left and right and thereby the winding, while
                // the normals still point up.
                mesh.Triangle(rib(step, side), rib(step + 1, side), rib(step + 1, -side));
                mesh.Triangle(rib(step, side), rib(step + 1, -side), rib(step, -side));
            }
        }
    }
}

Shape ModelTree(const Species& species, bool isFull) {
    MeshBuilder mesh(SurfaceMaterial(Surface::Leaves));
    mesh.Project([](Vec3 p) {
        return Vec2{p.x + 0.6f * p.z, p.y + 0.5f * p.z} / SurfaceRepeat(Surface::Leaves);
    });
    if (species.trunk > 0) {
        const float height = species.trunk + (species.habit == Habit::Fronds ? 0.2f : 1.5f);
        // The bark uses the leaves' material, so a tree stays one batch. The trunk goes in before
        // the gradient, which replaces its paint, and reaches into the ground and the crown to
        // leave no gap.
        mesh.Paint(kBark).Cone({0, -0.5f, 0}, kUp * height, 0.45f, 0.27f, isFull ? 5 : 3, Caps::None);
    }
    const float foot = species.trunk - (species.habit == Habit::Fronds ? 1.5f : 0);
    mesh.Gradient(Rgb(species.shade), foot, Rgb(species.light), foot + species.crown.y * 0.85f);
    switch (species.habit) {
        case Habit::Round: AddRoundCrown(mesh, species, isFull); break;
        case Habit::Conifer: AddConiferCrown(mesh, species, isFull); break;
        case Habit::Fronds: AddFronds(mesh, species, isFull); break;
    }
    return mesh.Finish();
}

Shape ModelFarTree(const Species& species) {
    constexpr float kSize = 1.4f;
    const float widest = species.trunk + species.crown.y * (species.habit == Habit::Conifer ? 0.1f : 0.5f);
    MeshBuilder mesh;
    // ScatterTrees adds this shape without a scale, so a middling size is built in; the trees it
    // stands for are 1.08 to 1.87 times as large as modelled.
    const auto place = mesh.At(kZero, kZero, Vec3(kSize));
    FarPlain(mesh, Lerp(Rgb(species.shade), Rgb(species.light), 0.5f).Shaded(0.8f)).Crease(180);
    mesh.Lathe({{0, 0}, {species.crown.x * 1.2f, widest}, {0, species.trunk + species.crown.y}}, 4);
    return mesh.Finish();
}

struct TreeShapes {
    Shape full;
    Shape plain;
    Shape far;
};

const TreeShapes& ShapesOf(Tree kind) {
    static std::array<TreeShapes, kSpecies.size()> made;
    const auto index = static_cast<size_t>(kind);
    const Species& species = kSpecies[index];
    if (!made[index].full.mesh)
        made[index] = {ModelTree(species, true), ModelTree(species, false), ModelFarTree(species)};
    return made[index];
}

}  // namespace

void AddTreeAt(Scenery& scenery, Tree kind, Vec3 foot, float size) {
    const Ref<Object> tree = scenery.trees->AddChild("Tree", foot, {0, scenery.dice.Range(0, 360), 0});
    tree->SetLocalScale(Vec3(size * scenery.dice.Range(0.9f, 1.1f)));
    ShowWithin(kFullTreeSight, ShapesOf(kind).full, tree);
    ShowWithin(kPlainTreeSight, ShapesOf(kind).plain, tree)->nearDistance = kFullTreeSight;
    // The box is in the tree's own space and so grows with its scale.
    if (kind != Tree::Bush) AddSolidBox(tree, {-0.35f, 0, -0.35f}, {0.35f, 5, 0.35f});
}

void AddTree(Scenery& scenery, Tree kind, Vec2 place, float size) {
    AddTreeAt(scenery, kind, scenery.OnLand(place), size);
}

void ScatterTrees(Scenery& scenery, Rect area, float spacing, std::span<const Tree> kinds,
                  const std::function<bool(Vec2)>& isFree) {
    Dice& dice = scenery.dice;
    // There is at least one cell each way, however small the area. 100 by 50 with a spacing of 20
    // gives 5 by 2 cells of 20 by 25.
    const glm::ivec2 count = glm::max(glm::ivec2(area.Size() / spacing), 1);
    for (int i = 0; i < count.x * count.y; ++i) {
        // Braces fix the order of the two rolls, x before y. Staying within 0.15 to 0.85 of a cell
        // keeps neighbours in a row at least 0.3 of a cell apart.
        const Vec2 cell{i % count.x + dice.Range(0.15f, 0.85f), i / count.x + dice.Range(0.15f, 0.85f)};
        const Vec2 place = Vec2{area.x, area.y} + cell / Vec2(count) * area.Size();
        if (isFree && !isFree(place)) continue;
        const Tree kind = dice.Pick(kinds);
        AddTree(scenery, kind, place, dice.Range(1.2f, 1.7f));
        scenery.AddFarLikeness(ShapesOf(kind).far, kPlainTreeSight, scenery.OnLand(place));
    }
}

}  // namespace kerb
