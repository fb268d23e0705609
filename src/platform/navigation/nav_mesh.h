#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

struct NavPath {
    enum class Status {
        Complete,
        Partial,  ///< ends as near to the goal as the mesh allows
        Invalid   ///< one end is off the mesh; there are no corners
    };

    Status status = Status::Invalid;
    std::vector<Vec3> corners;  ///< from the start to the end, both moved onto the mesh

    /// The sum of the straight distances between the corners.
    float Length() const;
};

/// The ground that routes are found on. Content adds the surfaces; the mesh is baked from them in the
/// background once the component has started, and a query that comes sooner waits for it.
class NavMesh : public Component {
public:
    float cellSize = 2;     ///< halving it makes the bake four times as slow
    float clearance = 2;    ///< how far routes keep from edges
    float stepHeight = 1;   ///< the highest step a route may take
    float maxSlope = 35;    ///< degrees
    float snapRadius = 20;  ///< how far from the mesh the ends of a route may lie

    /// World-space triangles, three indices each, wound either way.
    void AddTriangles(std::span<const Vec3> vertices, std::span<const uint32_t> indices);

    /// Asks the mesh that was last enabled; without one every path is invalid. Cheap enough for every step.
    static NavPath FindPath(Vec3 from, Vec3 to);

private:
    class Router;

    void OnEnable() override;
    void OnStart() override;
    void BeginBake();

    static inline Ref<NavMesh> current;

    std::vector<Vec3> triangles;
    Transient<std::shared_ptr<Router>> router;
};

}  // namespace kerb
