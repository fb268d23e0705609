#pragma once

#include "platform/render/camera.h"
#include "platform/render/frustum.h"

namespace kerb {
class MeshRenderer;
}

namespace kerb::gl {

/// What decides whether a mesh shows to a camera, apart from its triangles.
struct Visibility {
    int layer = 0;
    Vec3 center = kZero;
    float radius = 0;
    float nearDistance = 0;
    float farDistance = kInfinity;
    bool isDistant = false;
    bool isShadowOnly = false;
    bool castsShadow = true;

    static Visibility Of(const MeshRenderer& renderer, const Bounds& worldBounds);
};

/// One camera in one frame.
struct View {
    /// `rows` is the height of its viewport in pixels.
    View(const Camera& source, int rows);

    bool HasLayer(int layer) const { return camera.layers & MaskOf(layer); }
    bool HasAnyLayer(LayerMask layers) const { return camera.layers & layers; }
    /// The distance at which things on that layer are left out.
    float Reach(int layer) const;
    bool IsInDetailRange(const Visibility& mesh) const;
    /// For a mesh, or a part of one, that lies `distance` away within `bounds`.
    bool Shows(const Visibility& mesh, const Bounds& bounds, float distance) const;
    /// How far the camera is from a box; for a flat view, measured along the line of sight.
    float DistanceTo(const Bounds& box) const;
    /// The eye in homogeneous form: a point, or for a flat view a direction.
    Vec4 Viewpoint() const { return camera.isOrthographic ? Vec4(-forward, 0) : Vec4(eye, 1); }

    const Camera& camera;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 viewProjection;
    Frustum frustum;
    float pixelSize;  ///< in world units, one unit ahead; for a flat view, everywhere
    float detailScale;
};

}  // namespace kerb::gl
