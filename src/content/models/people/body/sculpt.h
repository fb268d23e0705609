// The tools that bodies are shaped with: profiles, and smooth skins over rings of points.
#pragma once

#include <functional>
#include <vector>

#include "content/models/kit/outline.h"
#include "content/models/people/skeleton.h"
#include "platform/render/mesh.h"

namespace kerb::figure {

/// About 600, 1,700 and 9,000 triangles.
enum class Detail { Coarse, Medium, Fine };

template <class T>
T ByDetail(Detail detail, T coarse, T medium, T fine) {
    return detail == Detail::Coarse ? coarse : detail == Detail::Medium ? medium : fine;
}

/// A level cut through a body.
struct Section {
    float y;
    float halfWidth;
    float front;  ///< z
    float back;

    /// The point at `angle` from the front toward +x. `squareness` 2 makes an ellipse.
    Vec3 Point(float angle, float squareness = 2) const;
    Section Grown(float by) const { return {y, halfWidth + by, front + by, back - by}; }
    Section Scaled(float by) const { return {y, halfWidth * by, front * by, back * by}; }
};

/// A body's sections at all heights, from a few listed bottom to top.
class Profile {
public:
    Profile(std::initializer_list<Section> sections);
    Section At(float y) const { return {y, CurveAt(halfWidths, y), CurveAt(fronts, y), CurveAt(backs, y)}; }

private:
    Outline halfWidths;
    Outline fronts;
    Outline backs;
};

/// `share` 0 follows `bone` alone, 1 `other`.
BoneWeights Between(int bone, int other, float share);
inline BoneWeights Rigid(int bone) { return Between(bone, bone, 0); }

/// 1 at 0, falling smoothly to a third at `radius`.
inline float Bump(float distance, float radius) { return std::exp(-distance * distance / (radius * radius)); }

/// `count` + 1 values from `from` to `to`.
std::vector<float> Spaced(float from, float to, int count);

struct SkinPoint {
    Vec3 position;
    Vec2 uv;
    BoneWeights weights;
    float shade = 1;
};

class Sculpt {
public:
    /// Gets a row's value and an angle, -180 to 180.
    using Surface = std::function<SkinPoint(float row, float angle)>;
    /// Gets a point of a tube's surface, how far along it is, and how far round (both 0 to 1).
    using Dressing = std::function<SkinPoint(Vec3 position, float along, float around)>;

    /// A smooth skin through `columns` points around each row. It faces outward by itself.
    void Wrap(const std::vector<float>& rows, int columns, const Surface& surface);
    /// A round tube with one radius for each point; a radius of 0 closes an end.
    void Tube(const Polyline& path, const std::vector<float>& radii, int sides, const Dressing& dressing);
    void Blob(Vec3 center, Vec3 radii, int sides, const Dressing& dressing);

    MeshPtr Finish() { return MakeMesh(std::move(mesh)); }

private:
    void FaceOutward(size_t firstVertex, size_t firstIndex);
    void SmoothNormals(size_t firstVertex, size_t firstIndex, size_t columns);

    Mesh mesh;
};

/// Dresses a small part in one colour of the picture, on one bone.
Sculpt::Dressing Plain(Vec2 uv, int bone, float shade = 1);

}  // namespace kerb::figure
