#pragma once

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "shared/layers.h"

namespace kerb {

/// Adds a camera that looks straight down at the map layer and draws it into its `target`, every other frame.
/// It sees `reach` to each side, and `depth` below itself.
inline Ref<Camera> AddOverheadMapCamera(Ref<Object> parent, Vec3 position, float reach, float depth,
                                        Color ground) {
    constexpr int kPixels = 256;
    const auto camera = parent->AddChild("Map Camera", position, {90, 0, 0})->Add<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = reach;
    camera->farClip = depth;
    camera->layers = MaskOf(kLayerMap);
    camera->backdrop = Backdrop::Color;
    camera->backgroundColor = ground;
    camera->showsHaze = camera->showsShadows = false;
    camera->target = Texture::Target(kPixels, kPixels);
    camera->frameInterval = 2;
    return camera;
}

}  // namespace kerb
