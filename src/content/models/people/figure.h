#pragma once

#include "content/models/people/look.h"
#include "content/models/people/motion/repertoire.h"
#include "platform/render/mesh_renderer.h"

namespace kerb::figure {

/// Gives `root` a skeleton, a skin and an animator. The caller scales it.
Ref<SkinnedMeshRenderer> Assemble(Ref<Object> root, Role role, Sex sex, MeshPtr mesh, MaterialPtr material);

/// A material with a picture of this one look.
MaterialPtr MaterialOf(const Look& look);

}  // namespace kerb::figure
