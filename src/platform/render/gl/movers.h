#pragma once

#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/view.h"

namespace kerb::gl {

/// A mesh that is drawn by itself, as it stands in this frame.
class Mover {
public:
    /// The renderer must have a mesh with vertices.
    explicit Mover(const MeshRenderer& source);

    /// One draw for each section, for a viewpoint as View gives it. A skinned mesh is bent the first time,
    /// and that serves every pass of the frame.
    void AddDraws(Vec4 viewpoint, float distance, Stream& stream, std::vector<Draw>& draws);

    Bounds bounds;
    Visibility visibility;

private:
    const MeshRenderer* renderer;
    Mat4 matrix;
    bool isSkinned = false;
    uint32_t bentVertices = 0;
};

/// All running renderers that are not scenery, and `strays`.
std::vector<Mover> GatherMovers(const std::vector<const MeshRenderer*>& strays);

}  // namespace kerb::gl
