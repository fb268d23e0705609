/*
 * Picks materials, measures bounds and files each renderer under scenery or movers. The roster is
 * chosen once, on enabling: scenery takes what is static and not skinned. Binding a skeleton
 * records where the mesh stood relative to each bone at that moment.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/stage.h"

namespace kerb {

const Material* MeshRenderer::MaterialOf(int section) const {
    if (materials.empty()) return nullptr;
    return materials[std::min<size_t>(section, materials.size() - 1)].get();
}

Material& MeshRenderer::OwnMaterial(int slot) {
    MaterialPtr& material = materials.at(slot);
    // An empty slot has a use count of 0, so it too gets a material of its own, with default
    // values.
    if (material.use_count() != 1) material = MakeMaterial(material ? *material : Material{});
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    return mesh->ComputeBounds().Transformed(object->WorldMatrix());
}

bool MeshRenderer::IsInView() const {
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(TheStage().cameras, [&](const Camera* camera) {
        return (camera->layers & MaskOf(object->Layer())) != 0 && camera->Sees(bounds);
    });
}

void MeshRenderer::OnEnable() {
    const bool isScenery = object->isStatic && !dynamic_cast<SkinnedMeshRenderer*>(this);
    (isScenery ? TheStage().scenery : TheStage().movers).Add(*this);
}

void MeshRenderer::OnDisable() {
    // Both are tried, since isStatic may have changed since enabling; Remove() ignores what a
    // roster does not hold.
    TheStage().scenery.Remove(*this);
    TheStage().movers.Remove(*this);
}

void SkinnedMeshRenderer::Bind(std::vector<Ref<Object>> skeleton) {
    if (skeleton.size() > kMostBones) RaiseFault("a skinned mesh has too many bones");
    bones = std::move(skeleton);
    bindPoses.clear();
    for (const Ref<Object>& bone : bones) {
        // Read from the right: mesh to world, then world to bone.
        bindPoses.push_back(glm::inverse(bone->WorldMatrix()) * object->WorldMatrix());
    }
}

}  // namespace kerb
