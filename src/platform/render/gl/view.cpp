/*
 * Works out what one camera sees in a frame. The constructor takes the eye, axes, matrix, frustum
 * and pixel size from the camera once, and the tests then use only these and the camera's
 * settings. Shows() joins the tests by layer, reach, size on screen, detail range and frustum,
 * with the cheap ones first.
 */
#include "platform/render/gl/view.h"

#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"

namespace kerb::gl {
namespace {

/// Distant scenery shows up to here. The far clip itself is kept by leaving things out.
constexpr float kHorizon = 6000;
constexpr float kSmallestRadiusInPixels = 1.2f;

}  // namespace

Visibility Visibility::Of(const MeshRenderer& renderer, const Bounds& worldBounds) {
    return {.layer = renderer.object->Layer(),
            .center = worldBounds.Center(),
            .radius = Length(worldBounds.Size()) / 2,
            .nearDistance = renderer.nearDistance,
            .farDistance = renderer.farDistance,
            .isDistant = renderer.isDistant,
            .isShadowOnly = renderer.isShadowOnly,
            .castsShadow = renderer.castsShadow};
}

View::View(const Camera& source, int rows) : camera(source), detailScale(Graphics().detailDistanceScale) {
    const Quat rotation = camera.object->DrawRotation();
    eye = camera.object->DrawPosition();
    right = rotation * kRight;
    up = rotation * kUp;
    forward = rotation * kForward;

    Mat4 projection = camera.Projection();
    if (!camera.isOrthographic) {
        // Moves the far plane out to the horizon, and the frustum with it. A camera with a far
        // clip of 1000 still projects up to 6000, and Reach() leaves out the rest.
        const float far = std::max(camera.farClip, kHorizon);
        projection[2][2] = (far + camera.nearClip) / (far - camera.nearClip);
        projection[3][2] = -2 * far * camera.nearClip / (far - camera.nearClip);
    }
    viewProjection = projection * glm::inverse(Compose(eye, rotation));
    frustum = Frustum(viewProjection);
    // With a 90 degree view and 1000 rows this is 2 / (1 * 1000) = 0.002.
    pixelSize = 2 / (projection[1][1] * static_cast<float>(rows));
}

float View::Reach(int layer) const {
    // A layer's limit can only shorten the reach; 0 means that it has none.
    const float limit = camera.layerCullDistances[layer];
    return limit > 0 ? std::min(limit, camera.farClip) : camera.farClip;
}

bool View::IsInDetailRange(const Visibility& mesh) const {
    const float distance = Distance(eye, mesh.center);
    // The near end counts and the far end does not, so of two detail levels that meet at one
    // distance just one shows.
    return distance >= mesh.nearDistance * detailScale && distance < mesh.farDistance * detailScale;
}

bool View::Shows(const Visibility& mesh, const Bounds& bounds, float distance) const {
    if (!HasLayer(mesh.layer) || mesh.isShadowOnly) return false;
    if (distance > Reach(mesh.layer) && !mesh.isDistant) return false;
    // With a pixel size of 0.002, a mesh 500 away needs a radius of at least 1.2 * 0.002 * 500 =
    // 1.2.
    if (mesh.radius < kSmallestRadiusInPixels * pixelSize * (camera.isOrthographic ? 1 : distance))
        return false;
    return IsInDetailRange(mesh) && frustum.Touches(bounds);
}

float View::DistanceTo(const Bounds& box) const {
    if (!camera.isOrthographic) return kerb::DistanceTo(box, eye);
    // The box's half extent along the view comes off its centre's depth: a centre 10 ahead and an
    // extent of 4 give 8. Boxes at or behind the eye give 0.
    return std::max(0.0f, Dot(box.Center() - eye, forward) - Dot(box.Size(), glm::abs(forward)) / 2);
}

}  // namespace kerb::gl
