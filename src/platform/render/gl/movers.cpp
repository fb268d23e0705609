/*
 * Turns each moving mesh into draws for the current frame. A mover fixes its matrix, bounds and
 * visibility when it is gathered, and AddDraws() can then run for several passes on the same
 * mover. Skinned meshes are bent on the CPU into world space, and later passes reuse those
 * vertices. Rigid ones keep the mesh's own vertices, but may get an index list cut down to the
 * faces that look at the viewpoint.
 */
#include "platform/render/gl/movers.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/stage.h"

namespace kerb::gl {
namespace {

/// How far flesh reaches past the bones, as a share of the mesh's size.
constexpr float kFleshReach = 0.15f;
constexpr uint32_t kFewIndices = 120;

const SkinnedMeshRenderer* AsSkinned(const MeshRenderer& renderer) {
    // Bend() reads a skin entry for each vertex and a bind pose for each bone, so a mesh without
    // them is drawn rigid.
    if (renderer.mesh->skin.size() != renderer.mesh->vertices.size()) return nullptr;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    return skinned && !skinned->bones.empty() && skinned->bones.size() == skinned->bindPoses.size() ? skinned
                                                                                                    : nullptr;
}

Bounds SkeletonBounds(const SkinnedMeshRenderer& renderer, const Bounds& atRest) {
    Bounds bounds;
    for (const Ref<Object>& bone : renderer.bones) bounds.Include(bone ? bone->Position() : atRest.Center());
    const float reach = Length(atRest.Size()) * kFleshReach;
    return {bounds.min - reach, bounds.max + reach};
}

// Done here, as software GL is slow to index matrices and would do so again for each pass.
std::vector<PackedVertex> Bend(const SkinnedMeshRenderer& renderer, const Mat4& matrix) {
    std::array<glm::mat4x3, SkinnedMeshRenderer::kMostBones> poses;
    for (size_t i = 0; i < poses.size(); ++i) {
        const bool hasBone = i < renderer.bones.size() && renderer.bones[i];
        // Slots without a bone take the renderer's own matrix. Every slot is filled, so the modulo
        // below cannot land on an unset pose.
        poses[i] = glm::mat4x3(hasBone ? renderer.bones[i]->DrawMatrix() * renderer.bindPoses[i] : matrix);
    }
    const Mesh& mesh = *renderer.mesh;
    std::vector<PackedVertex> bent(mesh.vertices.size());
    for (size_t i = 0; i < bent.size(); ++i) {
        const BoneWeights& skin = mesh.skin[i];
        glm::mat4x3 pose(0);
        for (int n = 0; n < 4; ++n) {
            // The weights are summed as they are, so they must add up to 1, or the vertex is
            // scaled about the world's origin.
            if (skin.weights[n] > 0) pose += poses[skin.bones[n] % poses.size()] * skin.weights[n];
        }
        const Vertex& vertex = mesh.vertices[i];
        bent[i] =
            Pack({pose * Vec4(vertex.position, 1), glm::mat3(pose) * vertex.normal, vertex.uv, vertex.color});
    }
    return bent;
}

/// Software GL would transform the other faces too before it drops them.
void KeepFrontFaces(Draw& draw, const Mesh& mesh, Vec4 viewpoint, Stream& stream) {
    if (draw.section.indexCount < kFewIndices || !Current().isSoftware) return;
    // The planes are in mesh space, so one inverse here saves transforming each of them.
    const Vec4 local = glm::inverse(*draw.matrix) * viewpoint;
    const std::vector<Vec4>& planes = GpuMesh::Of(mesh).planes;
    std::vector<uint32_t> front(draw.section.indexCount);
    uint32_t count = 0;
    for (uint32_t i = draw.section.firstIndex; i + 2 < draw.section.firstIndex + draw.section.indexCount;
         i += 3) {
        // Each triangle is copied, but `count` moves on only for a front face, so the next copy
        // overwrites a rejected one. Front, back, front takes `count` through 3, 3 and 6.
        std::copy_n(&mesh.indices[i], 3, &front[count]);
        count += 3 * (glm::dot(planes[i / 3], local) > 0);
    }
    front.resize(count);
    draw.indexBuffer = stream.Indices(front);
    draw.section = {0, count};
}

}  // namespace

Mover::Mover(const MeshRenderer& source) : renderer(&source), matrix(source.object->DrawMatrix()) {
    bounds = GpuMesh::Of(*source.mesh).bounds.Transformed(matrix);
    // Levels of detail must agree on their distance, whether they are skinned or not.
    visibility = Visibility::Of(source, bounds);
    if (const SkinnedMeshRenderer* skinned = AsSkinned(source)) {
        isSkinned = true;
        bounds = SkeletonBounds(*skinned, bounds);
    }
}

void Mover::AddDraws(Vec4 viewpoint, float distance, Stream& stream, std::vector<Draw>& draws) {
    const Mesh& mesh = *renderer->mesh;
    const GpuMesh& gpu = GpuMesh::Of(mesh);
    // 0 means not bent yet, so a mover that no pass shows costs no bending.
    if (isSkinned && !bentVertices) bentVertices = stream.Vertices(Bend(*AsSkinned(*renderer), matrix));
    for (int section = 0; section < mesh.SectionCount(); ++section) {
        const Material* material = renderer->MaterialOf(section);
        if (!material || mesh.Section(section).indexCount == 0) continue;
        // Bent vertices are in world space already and need no matrix. For the rest the draw
        // points into this mover, which must stay in place until the draw is done.
        draws.push_back({.material = material,
                         .vertexBuffer = isSkinned ? bentVertices : uint32_t{gpu.vertices},
                         .indexBuffer = gpu.indices,
                         .section = mesh.Section(section),
                         .matrix = isSkinned ? nullptr : &matrix,
                         .tint = renderer->tint,
                         .uvOffset = renderer->uvOffset,
                         .distance = distance,
                         .isMover = true});
        // The planes describe the mesh at rest, so they say nothing about a bent one.
        if (!isSkinned && !material->isTwoSided) KeepFrontFaces(draws.back(), mesh, viewpoint, stream);
        if (draws.back().section.indexCount == 0) draws.pop_back();
    }
}

std::vector<Mover> GatherMovers(const std::vector<const MeshRenderer*>& strays) {
    std::vector<Mover> movers;
    const auto add = [&movers](const MeshRenderer* renderer) {
        if (renderer->mesh && !renderer->mesh->vertices.empty()) movers.emplace_back(*renderer);
    };
    std::ranges::for_each(TheStage().movers, add);
    std::ranges::for_each(strays, add);
    return movers;
}

}  // namespace kerb::gl
