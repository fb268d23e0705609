#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace kerb {

/// Draws a mesh at its object while it is enabled and active.
///
/// On an object that `isStatic` it is merged with all other scenery of its material, and its shadow is
/// cached. It may still be switched on and off. Whatever moves or changes often must not be static.
class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    /// One for each section of the mesh; the last also serves any further sections. An empty one hides its
    /// section.
    std::vector<MaterialPtr> materials;

    Color tint = kWhite;  ///< multiplies the colour of every material, for this object only
    Vec2 uvOffset{0, 0};  ///< added to that of every material, for this object only
    bool castsShadow = true;
    bool isShadowOnly = false;  ///< unseen itself: a simple shape that casts for a detailed one
    /// Skyline, hills, sea: drawn beyond the far clip and the layer's cull distance too.
    bool isDistant = false;

    /// Levels of detail: it is drawn while the middle of its bounds is at least `nearDistance` from the
    /// camera, and less than `farDistance`. Of scenery, only what has no near distance casts a shadow.
    float nearDistance = 0;
    float farDistance = kInfinity;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr material)
        : mesh(std::move(shape)), materials{std::move(material)} {}
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slots)
        : mesh(std::move(shape)), materials(std::move(slots)) {}

    /// The material of a section, or null.
    const Material* MaterialOf(int section) const;
    /// The material in `slot`, first replaced by a copy if anyone shares it: changes show on this object
    /// only.
    Material& OwnMaterial(int slot = 0);
    Bounds WorldBounds() const;
    /// Whether any running camera may see it.
    bool IsInView() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A mesh bent by bones, which are ordinary objects.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMostBones = 32;

    std::vector<Ref<Object>> bones;
    /// For each bone, from the mesh's space to the bone's, in the pose the mesh was modelled in.
    std::vector<Mat4> bindPoses;

    using MeshRenderer::MeshRenderer;

    /// Takes these bones, and the pose they have now as the one the mesh was modelled in.
    void Bind(std::vector<Ref<Object>> skeleton);
};

}  // namespace kerb
