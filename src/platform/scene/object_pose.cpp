/*
 * Holds an object's local pose as the truth and works out the world pose from it, through the
 * parents, when somebody asks. World setters convert into the parent's space and end in the local
 * setters, which mark the object and its descendants stale. A move inside a fixed step also saves
 * the pose from before it, and the drawing methods blend from that pose to the present one.
 */
#include "platform/scene/object.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

/// Nothing drives this far in one step, so a longer move is a teleport.
constexpr float kLongestInterpolatedMove = 6;

/// An axis that is scaled to nothing has no inverse; `fallback` stands in for it.
Vec3 Divide(Vec3 v, Vec3 scale, Vec3 fallback) {
    // With a fallback of zero, (6, 4, 2) over a scale of (2, 0, 1) gives (3, 0, 2).
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0 ? v[axis] / scale[axis] : fallback[axis];
    return v;
}

}  // namespace

// The angles are worked out once after a change of rotation and then kept. Angles that were set
// are not recomputed, since one rotation can be written as several sets of angles.
Vec3 Object::LocalEuler() const {
    if (!std::exchange(isEulerKnown, true)) localEuler = EulerAngles(local.rotation);
    return localEuler;
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == local.position) return;
    if (!IsFinite(position)) return ReportFault(name, "its position was to be no number");
    // A move between steps is seen at once, on top of what is left of the last step's move.
    if (!Time::IsInStep()) beforeStep.position += position - local.position;
    // Comes before the write, because BeginMove() may save `local` as the pose to blend from. If a
    // step went from 0 to 1 and a later move adds 2, the blend runs from 2 to 3.
    BeginMove();
    local.position = position;
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == local.rotation) return;
    if (!std::isfinite(glm::dot(rotation, rotation)))
        return ReportFault(name, "its rotation was to be no number");
    BeginMove();
    local.rotation = glm::normalize(rotation);
    isEulerKnown = false;
    // Unlike a move, a turn between steps drops what is left of the step's blend and shows the new
    // rotation at once.
    if (!Time::IsInStep()) beforeStep.rotation = local.rotation;
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == local.scale) return;
    if (!IsFinite(scale)) return ReportFault(name, "its scale was to be no number");
    MarkStale();
    local.scale = scale;
}

void Object::SetLocalEuler(Vec3 angles) {
    SetLocalRotation(kerb::Euler(angles));
    // Must follow SetLocalRotation(), which forgets the known angles. An angle of -90 reads back
    // as 270.
    localEuler = {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
    isEulerKnown = true;
}

Vec3 Object::Euler() const {
    return !parent || parent->Rotation() == kNoRotation ? LocalEuler() : EulerAngles(Rotation());
}

void Object::SetPosition(Vec3 position) {
    // An object already there is left alone; the way through ToLocal() could round to a slightly
    // different position and count as a move.
    if (position != Position()) SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::SetEuler(Vec3 angles) {
    if (!parent || parent->Rotation() == kNoRotation) return SetLocalEuler(angles);
    SetRotation(kerb::Euler(angles));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }

void Object::Rotate(Vec3 angles) { SetLocalRotation(local.rotation * kerb::Euler(angles)); }

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToWorld(Vec3 localPoint) const { return {WorldMatrix() * Vec4(localPoint, 1)}; }

// Undoes the poses from the root down. Under an unrotated parent at x = 10 with scale 2, the world
// x of 16 becomes 3 in the parent's space.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Divide(Inverse(local.rotation) * (inParent - local.position), local.scale, kZero);
}

// Solves for the local pose that gives the present world pose under `above`: a world scale of 6
// under a scale of 2 becomes 3. Writes `local` directly and marks nothing stale itself.
void Object::KeepWorldPoseUnder(const Object* above) {
    const Pose kept{Position(), Rotation(), Scale()};
    const Quat rotation = above ? glm::normalize(Inverse(above->Rotation()) * kept.rotation) : kept.rotation;
    isEulerKnown = isEulerKnown && rotation == local.rotation;
    local = {above ? above->ToLocal(kept.position) : kept.position, rotation,
             above ? Divide(kept.scale, above->Scale(), local.scale) : kept.scale};
}

void Object::RefreshWorld() const {
    world.matrix = Compose(local.position, local.rotation, local.scale);
    world.rotation = local.rotation;
    world.scale = local.scale;
    if (parent) {
        // World() refreshes a stale parent first, so a fresh object has no stale one above it.
        // MarkStale() relies on this when it stops early.
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        world.scale *= above.scale;
    }
    ++world.version;
    world.isStale = false;
}

void Object::BeginMove() {
    const int64_t step = Time::StepCount();
    // The first move in a step saves the starting pose and later ones keep it. An object that
    // appeared in this step has no earlier pose to blend from.
    if (Time::IsInStep() && movedInStep != step && appearedInStep != step) {
        movedInStep = step;
        beforeStep = local;
    }
    MarkStale();
}

void Object::MarkStale() {
    movedLayers |= MaskOf(layer);
    // All below a stale object is stale already.
    if (std::exchange(world.isStale, true)) return;
    for (const Ref<Object>& child : children) child->MarkStale();
}

bool Object::IsInterpolated() const {
    return movedInStep == Time::StepCount() || (parent && parent->IsInterpolated());
}

Object::Pose Object::DrawnLocalPose() const {
    if (movedInStep != Time::StepCount()) return local;
    // At a fraction of 0.25, a step from 0 to 4 is drawn at 1, while one from 0 to 7 is drawn at 7
    // straight away.
    if (Distance(beforeStep.position, local.position) > kLongestInterpolatedMove) return local;
    const float t = Time::StepFraction();
    return {Lerp(beforeStep.position, local.position, t), Slerp(beforeStep.rotation, local.rotation, t),
            local.scale};
}

Mat4 Object::DrawMatrix() const {
    // The recursion ends at the first object with no move in the latest step on it or above it,
    // where the cached matrix will do.
    if (!IsInterpolated()) return WorldMatrix();
    const Pose drawn = DrawnLocalPose();
    const Mat4 matrix = Compose(drawn.position, drawn.rotation, drawn.scale);
    return parent ? parent->DrawMatrix() * matrix : matrix;
}

Quat Object::DrawRotation() const {
    if (!IsInterpolated()) return Rotation();
    const Quat rotation = DrawnLocalPose().rotation;
    return parent ? parent->DrawRotation() * rotation : rotation;
}

}  // namespace kerb
