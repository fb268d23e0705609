/*
 * Works out angles, rotations and boxes on top of glm, with settled answers for inputs that have
 * no direction. Normalized() returns exactly zero for a vector that is too short, and the
 * functions that build rotations test for that zero before they go on. Headings and Euler angles
 * pass through WrapAngle(), which brings them into 0 to 360 by way of Repeat().
 */
#include "platform/math/math.h"

#include <fmt/core.h>

namespace kerb {
namespace {

constexpr float kTiny = 1e-5f;

/// Rounding leaves a hair below zero where an angle should be 0; that must not read as 360.
float WrapAngle(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / 3.141592653589793);
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product shrinks to nothing for parallel vectors, so a direction close to the x
    // axis is crossed with y instead.
    return Normalized(Cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

}  // namespace

float MoveToward(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(1.0f, to - from) * step;
}

Vec3 MoveToward(Vec3 from, Vec3 to, float step) {
    const float distance = Distance(from, to);
    // The test for 0 matters when `step` is negative: equal points would otherwise divide by zero.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // For -30 and 360 the floor is -1, which gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which is outside the range and
    // becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With a length of 5, the value 7 gives 5 - |7 - 5| = 3, on the way back down.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20. The other way, 340 is more than 180 and
    // becomes -20. A half turn comes out as +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : kZero;
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Keeps its precision near 0 and 180, where an arccosine would lose it, and needs no unit vectors.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

float YawOf(Vec3 direction) { return WrapAngle(std::atan2(direction.x, direction.z)); }

Quat Euler(Vec3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is where +z ends up, and `level` is its length along the ground. Looking 30
    // degrees down gives y = -0.5 and a level of 0.87, so the pitch is 30; looking up by as much
    // gives 330.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrapAngle(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is all given to the yaw.
    if (level < 1e-4) return {pitch, WrapAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapAngle(std::atan2(axes[2].x, axes[2].z)), WrapAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vec3 x = Normalized(Cross(up, z));
    // With `up` along `forward` there is no sideways axis to build on, so the shortest turn is
    // used and `up` has no say.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = Normalized(Cross(a, b));
    if (axis != kZero) return AngleAxis(Angle(a, b), axis);
    // Without an axis the directions are either the same or opposite, and the sign of the dot
    // product tells which. For opposite ones a half turn about any perpendicular axis will do.
    return Dot(a, b) >= 0 ? kNoRotation : AngleAxis(180, AnyPerpendicular(a));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0 to 180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

std::string ToText(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinite corners of an empty box would turn into NaN in the sums below.
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up how far each half edge reaches along each axis, without visiting the
    // corners. A cube with half edges of 1, turned 45 degrees about y, reaches 0.71 + 0.71 = 1.41
    // along x.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace kerb
