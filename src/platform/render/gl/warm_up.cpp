/*
 * Gathers the materials of a new scene, paints their pictures, and draws each material once so
 * that its program exists before it is needed. Plan() runs first and fills the jobs; Continue()
 * empties them with tiny draws through the same SurfaceShader that draws the scene. The next
 * Plan() gives back the memory that this took.
 */
#include "platform/render/gl/warm_up.h"

#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <unordered_set>
#include <utility>

#include "platform/render/environment.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/sprites.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/time/clock.h"

namespace kerb::gl {
namespace {

std::vector<MaterialPtr> MaterialsOfScene() {
    std::vector<MaterialPtr> materials = Sprites::StockMaterials();
    // Null counts as seen, so empty material slots are skipped; the set also keeps a shared
    // material from being added twice.
    std::unordered_set<const Material*> seen{nullptr};
    const auto add = [&](const MaterialPtr& material) {
        if (seen.insert(material.get()).second) materials.push_back(material);
    };
    std::vector<Ref<Object>> roots = RootObjects();
    // Templates may hold empty references, which the loop below could not follow.
    std::ranges::copy_if(Templates(), std::back_inserter(roots),
                         [](const Ref<Object>& root) { return bool(root); });
    for (const Ref<Object>& root : roots) {
        for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            std::ranges::for_each(renderer->materials, add);
        }
        for (const Ref<LineRenderer>& line : root->GetAllInChildren<LineRenderer>(Inactive::Include))
            add(line->material);
    }
    return materials;
}

}  // namespace

void WarmUp::Plan() {
    if (std::exchange(hasScratch, false)) GiveBackScratch();
    // Both clocks advance together, so the difference stays the same throughout a scene: 10 - 2
    // and 11 - 3 are both 8. The comparison allows less than one step for rounding.
    const float sceneStart = Time::Now() - Time::SinceSceneLoad();
    if (std::abs(sceneStart - plannedSceneStart) < Time::kStep) return;
    plannedSceneStart = sceneStart;

    jobs.clear();
    const std::vector<MaterialPtr> materials = MaterialsOfScene();
    // Jobs are taken from the back, so the night's, added first, are drawn last.
    for (const bool isForNight : {true, false}) {
        if (isForNight && !SceneEnvironment().hasNights) continue;
        for (const MaterialPtr& material : materials) jobs.push_back({material, isForNight});
    }
    // Painting takes several times a picture's memory, and compiling brings the compiler's code back in. One
    // after the other, with what the first took handed back in between, they do not pile up.
    ReleaseCompiler();
    PaintPictures();
    malloc_trim(0);
}

// `view` is a copy, so changing its night here does not reach the caller.
void WarmUp::Continue(SurfaceShader& shader, ViewShading view, Stream& stream) {
    if (jobs.empty()) return;
    // All three corners are the same vertex, so the triangle covers no pixels, yet the draw makes
    // the driver build its code.
    Draw speck{.vertexBuffer = stream.Vertices(std::vector<PackedVertex>(1)),
               .indexBuffer = stream.Indices({0, 0, 0}),
               .section = {0, 3}};
    while (!jobs.empty()) {
        speck.material = jobs.back().material.get();
        view.night = jobs.back().isForNight ? 1 : 0;
        shader.Shade(speck, view);
        // The job owns a reference to the material that `speck` points to, so it goes only after
        // the draw.
        jobs.pop_back();
    }
    hasScratch = true;
}

void WarmUp::PaintPictures() const {
    std::vector<Texture*> pictures;
    for (const Job& job : jobs) {
        const Material& material = *job.material;
        // Follows the conditions under which Shade() binds these textures, so pictures used only
        // in layers are not painted here.
        if (material.texture && material.layers.empty()) pictures.push_back(material.texture.get());
        if (material.nightTexture && job.isForNight) pictures.push_back(material.nightTexture.get());
    }
    // The largest first, while the least memory is in use.
    std::ranges::stable_sort(pictures, std::greater(),
                             [](const Texture* picture) { return picture->Width() * picture->Height(); });
    GpuTexture::PaintAll(std::move(pictures));
}

void WarmUp::GiveBackScratch() { ReleaseCompiler(); }

}  // namespace kerb::gl
