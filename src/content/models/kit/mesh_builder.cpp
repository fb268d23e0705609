/*
 * Gathers triangles into one batch per material and turns them into a mesh with a section for each
 * batch that has any. A brush holds what new points are made with: material, colour, picture
 * mapping, bones and placement. At saves it and returns a Scope that puts it back when it ends, so
 * the Scope must be kept in a variable. Points are placed as they are added, and the brush's
 * functions see the placed positions. Build and Materials pass over the same empty batches, which
 * keeps sections and materials in step.
 */
#include "content/models/kit/mesh_builder.h"

#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

// The inverse transpose keeps normals square to their faces under uneven scaling. It needs a
// matrix that can be inverted, so no scale may be zero.
glm::mat3 NormalMatrixOf(const Mat4& matrix) { return glm::transpose(glm::inverse(glm::mat3(matrix))); }

// Bone numbers must fit in a byte. A blend of 0.25 gives `bone` 0.75 and `other` 0.25.
BoneWeights WeightsOf(BoneBlend blend) {
    return {{static_cast<uint8_t>(blend.bone), static_cast<uint8_t>(blend.other), 0, 0},
            {1 - blend.blend, blend.blend, 0, 0}};
}

}  // namespace

Ref<MeshRenderer> Shape::AttachTo(Ref<Object> object) const {
    return object->Add<MeshRenderer>(mesh, materials);
}

Ref<Object> Shape::AddTo(Ref<Object> parent, std::string name, Vec3 position, Vec3 euler) const {
    const Ref<Object> child = parent->AddChild(std::move(name), position, euler);
    AttachTo(child);
    return child;
}

MeshBuilder::Scope::Scope(MeshBuilder& owner) : builder(owner) { builder.saved.push_back(builder.brush); }

MeshBuilder::Scope::Scope(MeshBuilder& owner, const Mat4& placement) : Scope(owner) {
    Brush& placed = builder.brush;
    // Multiplied on the right, so a placement within another is measured in the outer one's space.
    placed.matrix *= placement;
    placed.normalMatrix = NormalMatrixOf(placed.matrix);
    placed.isMirrored = glm::determinant(glm::mat3(placed.matrix)) < 0;
}

MeshBuilder::Scope::~Scope() {
    // Scopes form a stack and must end in the reverse of the order they began in. The whole brush
    // comes back, with its paint and material, not the placement alone.
    builder.brush = std::move(builder.saved.back());
    builder.saved.pop_back();
}

MeshBuilder::MeshBuilder(MaterialPtr material) { Use(std::move(material)); }

MeshBuilder& MeshBuilder::Use(MaterialPtr material) {
    brush.material = std::move(material);
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    brush.color = color;
    // AddPoint prefers the function to the colour, so an old one has to go.
    brush.colorAt = nullptr;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(std::function<Color(Vec3)> colorAt) {
    brush.colorAt = std::move(colorAt);
    return *this;
}

MeshBuilder& MeshBuilder::Gradient(Color low, float lowY, Color high, float highY) {
    return Paint([=](Vec3 position) { return Lerp(low, high, InverseLerp(lowY, highY, position.y)); });
}

MeshBuilder& MeshBuilder::Cell(Rect uvCell) {
    brush.cell = uvCell;
    // A tile of zero is what tells UvOf to use the cell. Tile also drops any projection, so
    // Project has to come after it.
    return Tile({0, 0});
}

MeshBuilder& MeshBuilder::Tile(Vec2 size) {
    brush.tile = size;
    return Project(nullptr);
}

MeshBuilder& MeshBuilder::Project(std::function<Vec2(Vec3)> uvAt) {
    brush.uvAt = std::move(uvAt);
    return *this;
}

MeshBuilder& MeshBuilder::Crease(float degrees) {
    brush.crease = degrees;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone) {
    return Skin([bone](Vec3) { return BoneBlend{bone, bone, 0}; });
}

MeshBuilder& MeshBuilder::Skin(std::function<BoneBlend(Vec3)> bonesAt) {
    brush.bonesAt = std::move(bonesAt);
    return *this;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
    return At(Compose(position, Euler(euler), scale));
}

MeshBuilder::Scope MeshBuilder::At(const Mat4& matrix) { return {*this, matrix}; }

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& shapes) {
    for (const float side : {1.0f, -1.0f}) {
        const Scope scope = At(kZero, kZero, {side, 1, 1});
        shapes();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(const Corner& a, const Corner& b, const Corner& c) {
    Batch& batch = BatchOf(brush.material);
    // All three points pass the first one's normal as the face's, so UvOf picks the same plane for
    // them even where their own normals differ; otherwise a tiled picture would tear within the
    // triangle.
    const uint32_t first = AddPoint(batch, a, a.normal);
    AddPoint(batch, b, a.normal);
    AddPoint(batch, c, a.normal);
    AddTriangle(batch, first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    // The cross product of the diagonals is zero for a quad without area, which has no normal to
    // compute. If just two neighbouring corners meet, one triangle remains and AddTriangle drops
    // the other.
    const Vec3 area = Cross(topRight - bottomLeft, bottomRight - topLeft);
    if (area == kZero) return *this;
    const Vec3 normal = area / Length(area);
    Batch& batch = BatchOf(brush.material);
    const uint32_t first = AddPoint(batch, {bottomLeft, normal, {0, 0}}, normal);
    AddPoint(batch, {topLeft, normal, {0, 1}}, normal);
    AddPoint(batch, {topRight, normal, {1, 1}}, normal);
    AddPoint(batch, {bottomRight, normal, {1, 0}}, normal);
    AddTriangle(batch, first, first + 1, first + 2);
    AddTriangle(batch, first, first + 2, first + 3);
    return *this;
}

void MeshBuilder::AddFace(const Polyline& corners, const Outline& flat, Vec3 normal) {
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};
    for (const Vec2 point : flat) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // `flat` holds the same corners in two dimensions and in the same order. The least size guards
    // the division when they lie on one line along an axis.
    const Vec2 size = glm::max(high - low, Vec2(1e-6f));
    Batch& batch = BatchOf(brush.material);
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    for (size_t i = 0; i < corners.size(); ++i)
        AddPoint(batch, {corners[i], normal, (flat[i] - low) / size}, normal);
    const bool isClockwise = SignedArea(flat) < 0;
    for (const auto [a, b, c] : Triangulate(flat)) {
        AddTriangle(batch, first + a, first + (isClockwise ? b : c), first + (isClockwise ? c : b));
    }
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& other, Color tint) {
    for (const Batch& source : other.batches) {
        Batch& batch = BatchOf(source.material);
        const auto first = static_cast<uint32_t>(batch.vertices.size());
        for (const Point& vertex : source.vertices) {
            // The points take this brush's placement and the tint but keep their own picture
            // coordinates; the brush's paint and mapping don't apply.
            batch.vertices.push_back({Vec3(brush.matrix * Vec4(vertex.position, 1)),
                                      glm::normalize(brush.normalMatrix * vertex.normal), vertex.uv,
                                      vertex.color * tint});
        }
        if (!source.bones.empty()) {
            // Bones may be listed for fewer points than there are. Filling up to `first` keeps
            // those that follow beside their own points.
            batch.bones.resize(first);
            batch.bones.insert(batch.bones.end(), source.bones.begin(), source.bones.end());
        }
        const std::vector<uint32_t>& indices = source.indices;
        for (size_t i = 0; i < indices.size(); i += 3) {
            AddTriangle(batch, first + indices[i], first + indices[i + 1], first + indices[i + 2]);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Shade(const std::function<float(Vec3, Vec3)>& brightnessAt) {
    for (Batch& batch : batches) {
        for (Point& vertex : batch.vertices) {
            vertex.color = vertex.color.Shaded(brightnessAt(vertex.position, vertex.normal));
        }
    }
    return *this;
}

Bounds MeshBuilder::Extent() const {
    Bounds bounds;
    for (const Batch& batch : batches) {
        for (const Point& vertex : batch.vertices) bounds.Include(vertex.position);
    }
    return bounds;
}

MeshPtr MeshBuilder::Build() const {
    const bool isSkinned =
        std::ranges::any_of(batches, [](const Batch& batch) { return !batch.bones.empty(); });
    Mesh mesh;
    size_t vertexCount = 0;
    for (const Batch& batch : batches) vertexCount += batch.indices.empty() ? 0 : batch.vertices.size();
    mesh.vertices.reserve(vertexCount);
    for (const Batch& batch : batches) {
        if (batch.indices.empty()) continue;
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        mesh.sections.push_back(
            {static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(batch.indices.size())});
        for (const Point& point : batch.vertices)
            mesh.vertices.push_back({point.position, point.normal, point.uv, point.color});
        for (const uint32_t index : batch.indices) mesh.indices.push_back(first + index);
        for (const BoneBlend& blend : batch.bones) mesh.skin.push_back(WeightsOf(blend));
        // Fills the gap for points without bones, so the next batch's weights don't slide onto
        // them. With 4 plain points before 3 skinned ones, the skin has 4 default entries and then
        // 3.
        if (isSkinned) mesh.skin.resize(mesh.vertices.size());
    }
    return MakeMesh(std::move(mesh));
}

std::vector<MaterialPtr> MeshBuilder::Materials() const {
    std::vector<MaterialPtr> materials;
    for (const Batch& batch : batches) {
        if (!batch.indices.empty()) materials.push_back(batch.material);
    }
    return materials;
}

Ref<MeshRenderer> MeshBuilder::AttachTo(Ref<Object> object) const { return Finish().AttachTo(object); }

Ref<Object> MeshBuilder::AddTo(Ref<Object> parent, std::string name, Vec3 position, Vec3 euler) const {
    return Finish().AddTo(parent, std::move(name), position, euler);
}

MeshBuilder::Batch& MeshBuilder::BatchOf(const MaterialPtr& material) {
    const auto found = std::ranges::find(batches, material, &Batch::material);
    return found != batches.end() ? *found : batches.emplace_back(Batch{material, {}, {}, {}});
}

uint32_t MeshBuilder::AddPoint(Batch& batch, const Corner& corner, Vec3 faceNormal) {
    const Vec3 position(brush.matrix * Vec4(corner.position, 1));
    const Color paint = brush.colorAt ? brush.colorAt(position) : brush.color;
    if (brush.bonesAt) {
        // Has to come before the point is added: the list is filled up to the points so far, and
        // the new blend then takes the same index as the new point.
        batch.bones.resize(batch.vertices.size());
        batch.bones.push_back(brush.bonesAt(position));
    }
    batch.vertices.push_back({position, glm::normalize(brush.normalMatrix * corner.normal),
                              UvOf(position, faceNormal, corner.uv), paint * corner.color});
    return static_cast<uint32_t>(batch.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(Batch& batch, uint32_t a, uint32_t b, uint32_t c) const {
    const auto at = [&](uint32_t index) { return batch.vertices[index].position; };
    // The points of a dropped triangle stay behind unused; a batch that has nothing else is passed
    // over by Build.
    if (at(a) == at(b) || at(b) == at(c) || at(c) == at(a)) return;
    // Mirroring turns the winding round, and swapping two corners turns it back.
    if (brush.isMirrored) std::swap(b, c);
    batch.indices.insert(batch.indices.end(), {a, b, c});
}

Vec2 MeshBuilder::UvOf(Vec3 position, Vec3 faceNormal, Vec2 withinCell) const {
    if (brush.uvAt) return brush.uvAt(position);
    if (brush.tile.x == 0) return Vec2{brush.cell.x, brush.cell.y} + withinCell * brush.cell.Size();
    const Vec3 facing = glm::normalize(brush.normalMatrix * faceNormal);
    // Faces within about 18 degrees of level are mapped from above, as the cross product with
    // `kUp` shrinks to nothing there. On the others the picture stands upright: on a wall that
    // faces -z, the point {3, 6, 0} with a tile of 2 gets {1.5, 3}.
    if (std::abs(facing.y) > 0.95f) return Vec2{position.x, position.z} / brush.tile;
    const Vec3 right = Normalized(Cross(facing, kUp));
    return Vec2{Dot(position, right), Dot(position, Cross(right, facing))} / brush.tile;
}

}  // namespace kerb
