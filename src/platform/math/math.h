// Vectors and rotations. Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>

namespace kerb {

// All of these start as zero (vectors) or identity (rotations, matrices).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// From `a` to `b`; `t` is held within 0 to 1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between `a` and `b`, within 0 to 1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
constexpr float SmoothStep(float a, float b, float value) {
    const float t = InverseLerp(a, b, value);
    return t * t * (3 - 2 * t);
}

/// Changes `from` by at most `step` and lands exactly on `to`.
float MoveToward(float from, float to, float step);
Vec3 MoveToward(Vec3 from, Vec3 to, float step);

/// Wraps into 0 (included) to `length` (excluded), negative values too.
float Repeat(float value, float length);
/// Rises from 0 to `length` and falls back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// The vector without its height.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline float GroundDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }
/// Length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
bool IsFinite(Vec3 v);
/// The unsigned angle between two directions.
float Angle(Vec3 a, Vec3 b);
/// The heading of a direction, 0 to 360: 0 faces +z, 90 faces +x.
float YawOf(Vec3 direction);

/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// The inverse of Euler(), each angle within 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; no rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The smallest rotation that turns one direction into the other.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
/// Takes the short way; `t` is held within 0 to 1.
Quat Slerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne);

/// "(1.0, 2.5, -3.0)", for log lines.
std::string ToText(Vec3 v);

/// An upright rectangle by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it has been given a point.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The smallest axis-aligned box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace kerb
