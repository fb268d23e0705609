/*
 * Puts a person together from a mesh and a material. The skeleton comes first, because the skin is
 * bound to its bones; an animator with the motions of the role and sex then gives the figure its
 * pose.
 */
#include "content/models/people/figure.h"

#include "content/models/people/paint/sheet.h"
#include "content/models/people/skeleton.h"
#include "platform/animation/animator.h"

namespace kerb::figure {

Ref<SkinnedMeshRenderer> Assemble(Ref<Object> root, Role role, Sex sex, MeshPtr mesh, MaterialPtr material) {
    root->isStatic = false;
    const std::vector<Ref<Object>> bones = AddSkeleton(root, sex);
    const Ref<SkinnedMeshRenderer> skin =
        root->Add<SkinnedMeshRenderer>(std::move(mesh), std::move(material));
    skin->Bind(bones);
    bones[kHead]->SetLocalScale(Vec3(1.1f));  // A larger head reads better from the street.
    // Role and sex set the size here, which leaves the root's scale free for the caller.
    bones[kPelvis]->SetLocalScale(Vec3(SizeOf(role, sex)));

    const Ref<Animator> animator = root->Add<Animator>(Repertoire(role, sex));
    animator->isCosmetic = true;
    animator->applyRootMotion = true;
    animator->Pose();
    return skin;
}

MaterialPtr MaterialOf(const Look& look) {
    // A grid of one cell, so the painter ignores the index.
    return MakeMaterial({.texture = PortraitAtlas(1, 256, [look](const Portrait& portrait, size_t) {
                             PaintLook(portrait, look);
                         })});
}

}  // namespace kerb::figure
