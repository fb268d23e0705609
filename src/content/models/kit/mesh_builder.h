#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/models/kit/outline.h"
#include "content/models/kit/stock_materials.h"
#include "platform/render/mesh.h"
#include "platform/scene/ref.h"

namespace kerb {

class MeshRenderer;
class Object;

/// How a vertex follows the skeleton: `bone`, blended towards `other` by `blend`.
struct BoneBlend {
    int bone = 0;
    int other = 0;
    float blend = 0;
};

/// The faces of a box, as bits. Front is +z.
enum BoxFaces : unsigned {
    kFaceLeft = 1 << 0,
    kFaceRight = 1 << 1,
    kFaceBottom = 1 << 2,
    kFaceTop = 1 << 3,
    kFaceBack = 1 << 4,
    kFaceFront = 1 << 5,
    kFaceWalls = kFaceLeft | kFaceRight | kFaceBack | kFaceFront,
    kFacesButBottom = kFaceWalls | kFaceTop,
    kAllFaces = kFacesButBottom | kFaceBottom,
};

/// Which ends of a long shape are closed.
enum class Caps { None, Start, End, Both };

/// The uv cell of `pixels`, which count from the top left of an atlas of `atlasSize`, as painters count.
constexpr Rect AtlasCell(Rect pixels, Vec2 atlasSize) {
    return {pixels.x / atlasSize.x, 1 - (pixels.y + pixels.height) / atlasSize.y, pixels.width / atlasSize.x,
            pixels.height / atlasSize.y};
}

/// A finished mesh with its materials. Keep one to give many objects the same look.
struct Shape {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;

    /// Gives `object` a renderer that draws it.
    Ref<MeshRenderer> AttachTo(Ref<Object> object) const;
    /// The same on a new child.
    Ref<Object> AddTo(Ref<Object> parent, std::string name, Vec3 position = kZero, Vec3 euler = kZero) const;
};

/// Builds a mesh from shapes. A brush (material, colour, picture, smoothness, bones, placement) holds for
/// every shape until it is changed, and all calls chain:
///
///     MeshBuilder bench;
///     bench.Paint(kOak).BevelBox({0, 0.7f, 0}, {2.4f, 0.1f, 0.7f}, 0.03f);
///     bench.Mirrored([&] { bench.Paint(kIron).Cylinder({1, 0, 0}, {1, 0.7f, 0}, 0.05f); });
///     bench.AddTo(park, "Bench", {4, 0, 9});
///
/// Each material costs one draw, so tell shapes apart by colour and by atlas cell.
class MeshBuilder {
public:
    /// Puts brush and placement back as they were when it ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(MeshBuilder& owner);
        Scope(MeshBuilder& owner, const Mat4& placement);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        MeshBuilder& builder;
    };

    /// One corner of a hand-made face; `uv` counts 0 to 1 within the brush's cell, from its bottom left.
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color = kWhite;  ///< multiplies the brush's
    };

    explicit MeshBuilder(MaterialPtr material = MatteMaterial());

    // The brush. Functions of position get it in the finished mesh's space, after the placement.

    MeshBuilder& Use(MaterialPtr material);
    MeshBuilder& Paint(Color color);
    MeshBuilder& Paint(std::function<Color(Vec3 position)> colorAt);
    /// Blends by height.
    MeshBuilder& Gradient(Color low, float lowY, Color high, float highY);
    /// Stretches this part of the texture over each flat face, or once around each round shape.
    MeshBuilder& Cell(Rect uvCell);
    /// Gives shapes the one texel at `uv`: plain colour out of an atlas.
    MeshBuilder& Texel(Vec2 uv) { return Cell({uv.x, uv.y, 0, 0}); }
    /// Repeats the whole texture every `size` units, upright on walls and along x and z on floors.
    MeshBuilder& Tile(Vec2 size);
    MeshBuilder& Project(std::function<Vec2(Vec3 position)> uvAt);
    /// Within one shape, faces that meet at less than this are shaded as one curve. 0 is faceted; the
    /// default is 50.
    MeshBuilder& Crease(float degrees);
    MeshBuilder& Bone(int bone);
    MeshBuilder& Skin(std::function<BoneBlend(Vec3 position)> bonesAt);

    // Placement

    /// `const auto scope = builder.At(..);` places what follows within the present placement.
    Scope At(Vec3 position, Vec3 euler = kZero, Vec3 scale = kOne);
    Scope At(const Mat4& matrix);
    /// Runs `shapes` twice: as given, and mirrored in x.
    MeshBuilder& Mirrored(const std::function<void()>& shapes);

    // Flat faces. They are seen from the side on which their corners run clockwise.

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Triangle(const Corner& a, const Corner& b, const Corner& c);
    MeshBuilder& Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// An upright rectangle that looks along `facing`. One that looks up has its top towards +z.
    MeshBuilder& Panel(Vec3 center, Vec2 size, Vec3 facing);
    /// The same for any outline, given as its viewer sees it.
    MeshBuilder& Panel(Vec3 center, const Outline& outline, Vec3 facing);
    /// May be concave.
    MeshBuilder& Polygon(const Polyline& corners);

    // Solids. They face outwards whichever way their outlines run.

    MeshBuilder& Box(Vec3 center, Vec3 size, unsigned faces = kAllFaces);
    MeshBuilder& BoxBetween(Vec3 corner, Vec3 opposite, unsigned faces = kAllFaces);
    /// 44 triangles, shaded as if the edges were round.
    MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel);
    /// A bar of `section` (width, height) between two points.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, Caps caps = Caps::Both);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12, Caps caps = Caps::Both);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12,
                      Caps caps = Caps::Both);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12);
    /// Has half as many rings as `sides`.
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
    /// Lies flat, around the y axis.
    MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
    /// A side view (z, y) made wide; a plan (x, z) made tall; a front view (x, y) made deep.
    MeshBuilder& ExtrudeX(const Outline& side, float fromX, float toX, Caps caps = Caps::Both);
    MeshBuilder& ExtrudeY(const Outline& plan, float fromY, float toY, Caps caps = Caps::Both);
    MeshBuilder& ExtrudeZ(const Outline& front, float fromZ, float toZ, Caps caps = Caps::Both);
    /// Turns (radius, height) points around the y axis. The side to the right of the profile's direction is
    /// seen: list a solid from the bottom up. A radius of 0 closes an end.
    MeshBuilder& Lathe(const Outline& profile, int sides = 12, Vec3 center = kZero);
    /// A skin over closed cross-sections that all have the same number of points.
    MeshBuilder& Loft(const std::vector<Polyline>& sections, Caps caps = Caps::Both);
    MeshBuilder& Tube(const Polyline& path, float radius, int sides = 6, Caps caps = Caps::Both);
    /// One radius for each point of the path.
    MeshBuilder& Tube(const Polyline& path, const std::vector<float>& radii, int sides = 6,
                      Caps caps = Caps::Both);
    /// Carries an outline along a path, its y kept as near to up as can be: kerbs, rails, cornices.
    MeshBuilder& Sweep(const Outline& section, const Polyline& path, Caps caps = Caps::Both);
    /// An open curved surface, seen from the side on which rows run left to right, the first at the bottom.
    MeshBuilder& Sheet(const std::vector<Polyline>& rows);

    /// Adds all of another builder under the present placement, with its own materials and uv, and its
    /// colours multiplied by `tint`.
    MeshBuilder& Append(const MeshBuilder& other, Color tint = kWhite);
    /// Multiplies the colours of everything so far: shade near the ground, grime, a darker underside.
    MeshBuilder& Shade(const std::function<float(Vec3 position, Vec3 normal)>& brightnessAt);

    // The result

    Bounds Extent() const;
    /// One section for each of Materials(), in that order.
    MeshPtr Build() const;
    /// Those that have triangles, in the order of their first use.
    std::vector<MaterialPtr> Materials() const;
    Shape Finish() const { return {Build(), Materials()}; }
    /// As Shape's, for a mesh that is used once.
    Ref<MeshRenderer> AttachTo(Ref<Object> object) const;
    Ref<Object> AddTo(Ref<Object> parent, std::string name, Vec3 position = kZero, Vec3 euler = kZero) const;

private:
    struct Brush {
        MaterialPtr material;
        Color color = kWhite;
        std::function<Color(Vec3)> colorAt;
        Rect cell{0, 0, 1, 1};
        Vec2 tile{0, 0};
        std::function<Vec2(Vec3)> uvAt;
        float crease = 50;
        std::function<BoneBlend(Vec3)> bonesAt;
        Mat4 matrix{1};
        glm::mat3 normalMatrix{1};
        bool isMirrored = false;
    };
    /// A vertex while it is built: its colour keeps its full range until the mesh is finished, so that
    /// shading and tinting in any order come out as painted.
    struct Point {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color;
    };
    struct Batch {
        MaterialPtr material;
        std::vector<Point> vertices;
        std::vector<BoneBlend> bones;  ///< may be shorter than `vertices`: the rest follow bone 0
        std::vector<uint32_t> indices;
    };

    Batch& BatchOf(const MaterialPtr& material);
    uint32_t AddPoint(Batch& batch, const Corner& corner, Vec3 faceNormal);
    void AddTriangle(Batch& batch, uint32_t a, uint32_t b, uint32_t c) const;
    void AddGrid(const std::vector<Polyline>& rows, bool isClosed);
    void AddFace(const Polyline& corners, const Outline& flat, Vec3 normal);
    Vec2 UvOf(Vec3 position, Vec3 faceNormal, Vec2 withinCell) const;

    Brush brush;
    std::vector<Brush> saved;
    std::vector<Batch> batches;
};

}  // namespace kerb
