/*
 * Models each kind of tree in three grades of detail and places them in the scenery. ShapesOf
 * makes the grades of a kind on first use and keeps them, so placed trees share meshes and differ
 * in place, turn and size. ModelTree sets up trunk, leaves and colours on one MeshBuilder, and the
 * crown function for the species' habit adds to it. AddTreeAt hands over from the full shape to
 * the plain one at 130, and ScatterTrees adds a far likeness that takes over at 300.
 */
#include "content/models/city/nature/greenery.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kFullTreeSight = 130;
constexpr float kPlainTreeSight = 300;
constexpr Color kBark = Rgb(0x94745A);

enum class Habit { Round, Conifer, Fronds };

struct Species {
    Habit habit;
    uint32_t shade;  ///< the leaves low down
    uint32_t light;  ///< and at the top
    float trunk;     ///< the height at which the crown begins
    Vec2 crown;      ///< its radius and height
};

/// In the order of Tree.
constexpr std::array<Species, 8> kSpecies{{
    {Habit::Round, 0x4C9444, 0x9CD858, 5.6f, {3.3f, 6.8f}},
    {Habit::Round, 0x6CA83C, 0xCCE464, 5.6f, {3.1f, 7}},
    {Habit::Round, 0xF090B4, 0xFFDCE8, 5.4f, {3.3f, 5.6f}},
    {Habit::Round, 0xC8582C, 0xFFB848, 5.4f, {3.1f, 6.2f}},
    {Habit::Round, 0x448840, 0x94CC54, 2.2f, {2.1f, 12}},
    {Habit::Conifer, 0x24583C, 0x58A05C, 2.2f, {3.6f, 12}},
    {Habit::Fronds, 0x50A044, 0xA8DC5C, 11, {4.8f, 2}},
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
        const float angle = i * kPi / 5;
        // The corners of an icosahedron: two poles and ten points 36 degrees apart, alternately
        // above and below the middle. Indices past 9 come round again through the sine and cosine.
        return corner({0.894f * std::sin(angle), i % 2 == 0 ? 0.447f : -0.447f, 0.894f * std::cos(angle)});
    };
    for (int i = 0; i < 10; i += 2) {
        mesh.Triangle(corner(kUp), ring(i), ring(i + 2)).Triangle(ring(i), ring(i + 1), ring(i + 2));
        mesh.Triangle(ring(i + 2), ring(i + 1), ring(i + 3)).Triangle(corner(-kUp), ring(i + 3), ring(i + 1));
    }
}

/// Sprays of leaves all over a clump, which break up its outline.
void AddSprays(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Vec3 crownCentre, Dice& dice) {
    constexpr int kSprays = 13;
    constexpr float kGoldenAngle = 137.5f;
    // `brush` moves nothing; it is held because the leaf spray material must not outlast this
    // function, as the next AddClump sets no material.
    const auto brush = mesh.At(kZero);
    mesh.Use(LeafSprayMaterial()).Cell({0, 0, 1, 1});
    for (int i = 0; i < kSprays; ++i) {
        // Equal steps in height and a golden angle of turn spread the sprays evenly over the ball:
        // i = 0 points 67 degrees off level, and i = 6 is level.
        const Vec3 out =
            Euler(Degrees(std::asin(1 - (2 * i + 1.0f) / kSprays)), i * kGoldenAngle, 0) * kForward;
        // Sprays that face the middle of the crown would be hidden inside it.
        if (Dot(out, Normalized(centre - crownCentre)) < -0.35f) continue;
        const Vec3 middle = centre + out * radii * 0.9f;
        const Quat turn =
            LookRotation(out + dice.InsideUnitSphere() * 0.9f) * Euler(0, 0, dice.Range(0, 360));
        const auto corner = [&](float u, float v) {
            const Vec3 position = middle + turn * Vec3{u - 0.5f, v - 0.5f, 0} * 2.7f;
            return MeshBuilder::Corner{
                position, Normalized(out + Normalized(position - crownCentre) + kUp * 0.6f), {u, v}};
        };
        mesh.Triangle(corner(0, 0), corner(0, 1), corner(1, 1))
            .Triangle(corner(0, 0), corner(1, 1), corner(1, 0));
    }
}

void AddRoundCrown(MeshBuilder& mesh, const Species& species, bool isFull) {
    // A seed of its own makes the crown the same on each run and leaves scenery.dice alone, so the
    // moment a shape is first built does not change the scenery. Changing `light` changes the
    // shape too.
    Dice dice(species.light);
    const Vec3 radii{species.crown.x, species.crown.y / 2, species.crown.x};
    const Vec3 centre = kUp * (species.trunk + radii.y);
    const auto clump = [&](Vec3 offset, float size) {
        // Plain clumps are larger, to fill the room that the sprays take up in the full tree.
        AddClump(mesh, centre + offset * radii, radii * size * (isFull ? 0.98f : 1.15f), centre, dice);
        if (isFull) AddSprays(mesh, centre + offset * radii, radii * size, centre, dice);
    };
    clump(kUp * 0.28f, 0.7f);
    for (int i = 0; i < 3; ++i) clump(Euler(0, i * 120, 0) * Vec3{0, -0.34f + 0.1f * i, 0.38f}, 0.6f);
}

void AddConiferCrown(MeshBuilder& mesh, const Species& species, bool isFull) {
    const int tiers = isFull ? 4 : 1;
    for (int i = 0; i < tiers; ++i) {
        // Each tier reaches up into the next. Pines, with a crown of 12 from 2.2, get tiers from
        // 2.2 to 7, 4.6 to 9.4, 7 to 11.8 and 9.4 to 14.2; the single plain tier also ends at
        // 14.2.
        const float bottom = species.trunk + species.crown.y * i / (tiers + 1);
        const float top = species.trunk + species.crown.y * (i + 2) / (tiers + 1);
        const float radius = species.crown.x * (1 - 0.19f * i);
        mesh.Lathe({{0, bottom + 0.5f}, {radius, bottom}, {0, top}}, isFull ? 7 : 5);
    }
}

void AddFronds(MeshBuilder& mesh, const Species& species, bool isFull) {
    const int count = isFull ? 13 : 7;
    const int steps = isFull ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        const auto place = mesh.At(kUp * species.trunk, {-28 + 24 * (i % 3), 360.0f * i / count, 0});
        const auto rib = [&](int step, float side) {
            const float t = static_cast<float>(step) / steps;
            const float width = 0.08f + 0.62f * std::sin(t * kPi);
            // The leaf rises to 0.64 at t = 0.4 and droops to -0.8 at its tip.
            const Vec3 position{side * width, 3.2f * t - 4 * t * t, species.crown.x * t};
            return MeshBuilder::Corner{position, Normalized({side * 0.4f, 1, t * 0.6f}), {}};
        };
        for (int step = 0; step < steps; ++step) {
            for (const float side : {-1.0f, 1.0f}) {  // Once for each side of the leaf.
                // Changing the sign of `side` reverses the winding, so the leaf is seen from below
                // as well, with normals that still point up.
                mesh.Triangle(rib(step, side), rib(step + 1, side), rib(step + 1, -side));
                mesh.Triangle(rib(step, side), rib(step + 1, -side), rib(step, -side));
            }
        }
    }
}

/// Lets triangles share the corners they have in common: the renderer keeps a copy of every tree.
void Weld(Mesh& mesh) {
    std::vector<Vertex> distinct;
    for (uint32_t& index : mesh.indices) {
        const Vertex& vertex = mesh.vertices[index];
        const auto same = std::ranges::find_if(distinct, [&](const Vertex& other) {
            // A match needs the same place, the same uv and a normal within about 8 degrees, so
            // hard edges keep separate corners.
            return Distance(other.position, vertex.position) < 1e-3f &&
                   Distance(other.uv, vertex.uv) < 1e-3f && Dot(other.normal, vertex.normal) > 0.99f;
        });
        // For a new vertex `same` is the end, which gives the index the push_back is about to
        // fill. It has to be read first, as push_back may invalidate the iterator.
        index = static_cast<uint32_t>(same - distinct.begin());
        if (same == distinct.end()) distinct.push_back(vertex);
    }
    mesh.vertices = std::move(distinct);
}

Shape ModelTree(const Species& species, bool isFull) {
    MeshBuilder mesh;
    // Bushes have a trunk of -0.5: their crown starts below the ground and they get no stem.
    if (species.trunk > 0) {
        const float height = species.trunk + (species.habit == Habit::Fronds ? 0.2f : 1.5f);
        Cover(mesh, {Surface::Grass, kBark}).Tile({2, 14});
        mesh.Lathe({{0.52f, -0.5f}, {0.32f, 1}, {0.22f, height}}, isFull ? 6 : 3);
    }
    const float foot = species.trunk - (species.habit == Habit::Fronds ? 1.5f : 0);
    Cover(mesh, {Surface::Leaves, kWhite})
        .Gradient(Rgb(species.shade), foot, Rgb(species.light), foot + species.crown.y * 0.85f);
    // Mixing z into both coordinates keeps faces that look sideways from smearing the texture.
    mesh.Project([](Vec3 p) {
        return Vec2{p.x + 0.6f * p.z, p.y + 0.5f * p.z} / SurfaceRepeat(Surface::Leaves);
    });
    switch (species.habit) {
        case Habit::Round: AddRoundCrown(mesh, species, isFull); break;
        case Habit::Conifer: AddConiferCrown(mesh, species, isFull); break;
        case Habit::Fronds: AddFronds(mesh, species, isFull); break;
    }
    Shape shape = mesh.Finish();
    Weld(*shape.mesh);
    return shape;
}

Shape ModelFarTree(const Species& species) {
    // Far likenesses get no size of their own, so this stands for the 1.2 to 1.7 that ScatterTrees
    // draws.
    constexpr float kSize = 1.4f;
    const float widest = species.trunk + species.crown.y * (species.habit == Habit::Conifer ? 0.1f : 0.5f);
    MeshBuilder mesh;
    const auto place = mesh.At(kZero, kZero, Vec3(kSize));
    FarPlain(mesh, Lerp(Rgb(species.shade), Rgb(species.light), 0.5f).Shaded(0.8f)).Crease(180);
    const float top = species.trunk + species.crown.y;
    const float shoulder = species.habit == Habit::Conifer ? 0.3f : 0.85f;
    mesh.Lathe(
        {{0, 0}, {species.crown.x * 1.15f, widest}, {species.crown.x * shoulder, top * 0.85f}, {0, top}}, 5);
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
    // An empty `full` marks a kind not made yet. Entries are neither moved nor replaced
    // afterwards, so the references handed out stay valid.
    if (!made[index].full.mesh)
        made[index] = {ModelTree(species, true), ModelTree(species, false), ModelFarTree(species)};
    return made[index];
}

}  // namespace

const Shape& TreeShape(Tree kind) { return ShapesOf(kind).full; }

void AddTreeAt(Scenery& scenery, Tree kind, Vec3 foot, float size) {
    const Ref<Object> tree = scenery.trees->AddChild("Tree", foot, {0, scenery.dice.Range(0, 360), 0});
    tree->SetLocalScale(Vec3(size * scenery.dice.Range(0.9f, 1.1f)));
    ShowWithin(kFullTreeSight, ShapesOf(kind).full, tree);
    ShowWithin(kPlainTreeSight, ShapesOf(kind).plain, tree)->nearDistance = kFullTreeSight;
    if (kind != Tree::Bush) AddSolidBox(tree, {-0.35f, 0, -0.35f}, {0.35f, 5, 0.35f});
}

void AddTree(Scenery& scenery, Tree kind, Vec2 place, float size) {
    AddTreeAt(scenery, kind, scenery.OnLand(place), size);
}

void AddFarTree(Scenery& scenery, Tree kind, Vec3 foot) {
    scenery.AddFarLikeness(ShapesOf(kind).far, 0, foot, scenery.dice.Range(0, 90));
}

void ScatterTrees(Scenery& scenery, Rect area, float spacing, std::span<const Tree> kinds,
                  const std::function<bool(Vec2)>& isFree) {
    Dice& dice = scenery.dice;
    // At least one cell each way, however small the area. 100 by 40 at spacing 17 makes 5 by 2
    // cells of 20 by 20.
    const glm::ivec2 count = glm::max(glm::ivec2(area.Size() / spacing), 1);
    for (int i = 0; i < count.x * count.y; ++i) {
        const int row = i / count.x;
        // Staying 0.15 clear of the cell's edges keeps trees of neighbouring cells at least 0.3 of
        // a cell apart.
        const Vec2 cell{i % count.x + dice.Range(0.15f, 0.85f), row + dice.Range(0.15f, 0.85f)};
        const Vec2 place = Vec2{area.x, area.y} + cell / Vec2(count) * area.Size();
        if (isFree && !isFree(place)) continue;
        const Tree kind = dice.Pick(kinds);
        AddTree(scenery, kind, place, dice.Range(1.2f, 1.7f));
        scenery.AddFarLikeness(ShapesOf(kind).far, kPlainTreeSight, scenery.OnLand(place));
    }
}

}  // namespace kerb
