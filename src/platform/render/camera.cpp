/*
 * Turns a camera's settings and its object's pose into projections, point conversions and
 * visibility tests. PixelRect() feeds Aspect(), which shapes Projection(); the conversions and
 * Sees() combine that with the inverse of the pose. Cameras list themselves with the stage while
 * enabled, and Main() searches that list.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/frustum.h"
#include "platform/render/gl/pipeline.h"
#include "platform/render/screen.h"
#include "platform/render/stage.h"

namespace kerb {
namespace {

/// The camera's pose without its scale.
Mat4 PoseOf(const Camera& camera) { return Compose(camera.object->Position(), camera.object->Rotation()); }

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Camera* camera : TheStage().cameras) {
        if (camera->object->tag == "MainCamera") return const_cast<Camera*>(camera);
    }
    return nullptr;
}

TexturePtr Camera::Photograph() const {
    if (!target) RaiseFault("a camera needs a target to take a photograph");
    // The target lends only its size; its own picture is not drawn over.
    TexturePtr picture = Texture::Target(target->Width(), target->Height());
    if (gl::Pipeline* pipeline = gl::Pipeline::Current()) pipeline->DrawInto(*picture, *this);
    return picture;
}

Rect Camera::PixelRect() const {
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty view, which would divide by zero, counts as square.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Mat4 Camera::Projection() const {
    // A size of 5 at an aspect of 1.6 reaches 8 units to either side.
    const float halfWidth = orthographicSize * Aspect();
    Mat4 projection =
        isOrthographic
            ? glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip)
            : glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClip, farClip);
    // Flipping clip x also reverses the winding of triangles on the screen.
    if (isMirrored) projection[0][0] = -projection[0][0];
    return projection;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 local = glm::inverse(PoseOf(*this)) * Vec4(point, 1);
    const Vec4 clip = Projection() * local;
    // In perspective w is the distance ahead, so a point in the camera's own plane cannot be
    // divided.
    if (clip.w == 0) return kZero;
    // Clip x and y run from -1 to 1, so 0.5 becomes 0.75. Depth comes from before the projection,
    // which keeps it a distance.
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 at = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.x + at.x * pixels.width, pixels.y + at.y * pixels.height, at.z};
}

bool Camera::Sees(const Bounds& box) const {
    return !box.IsEmpty() && Frustum(Projection() * glm::inverse(PoseOf(*this))).Touches(box);
}

void Camera::OnEnable() { TheStage().cameras.Add(*this); }
void Camera::OnDisable() { TheStage().cameras.Remove(*this); }

}  // namespace kerb
