/*
 * Sets shadow casting on the renderers below an object and scrolls a material's texture by a fixed
 * amount each step.
 */
#include "world/surface_effects.h"

#include "platform/core.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {

void CastShadowManager::Apply(Mode mode) {
    for (const auto& renderer : object->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->object == object) continue;
        renderer->castsShadow = mode != Mode::Off;
        renderer->isShadowOnly = mode == Mode::ShadowOnly;
    }
}

void TextureAnimation::OnStart() {
    if (mat) offset = mat->uvOffset;
}

void TextureAnimation::OnStep() {
    if (!mat) return;
    offset += speed * Time::kStep;
    // Ten whole repeats leave a tiling picture looking the same: -10.25 becomes -0.25.
    if (offset.y < -10) offset.y += 10;
    mat->uvOffset = offset;
}

}  // namespace kerb
