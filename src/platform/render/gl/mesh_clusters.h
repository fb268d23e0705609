#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace kerb::gl {

/// A mesh cut into bunches of neighbouring triangles, so that a part of it can be left out.
struct MeshClusters {
    struct Cluster {
        Bounds bounds;
        int section = 0;
        uint32_t first = 0;  ///< into `triangles`
        uint32_t count = 0;
        uint32_t wallCount = 0;  ///< so many, at the start, are steep and large enough to hide other things
        float floorLead = 0;     ///< its area that faces up, less the rest
    };

    explicit MeshClusters(MeshPtr source);

    std::array<Vec3, 3> CornersOf(uint32_t triangle) const {
        const uint32_t* index = &mesh->indices[triangle];
        return {mesh->vertices[index[0]].position, mesh->vertices[index[1]].position,
                mesh->vertices[index[2]].position};
    }
    /// False once triangles have been added to the mesh or taken from it.
    bool IsCurrent() const { return mesh->indices.size() == indexCount; }

    MeshPtr mesh;
    size_t indexCount;
    std::vector<uint32_t> triangles;  ///< where each begins among the mesh's indices
    std::vector<Cluster> clusters;

private:
    void Split(int section, uint32_t first, uint32_t count);
    void AddCluster(int section, uint32_t first, uint32_t count);
};

}  // namespace kerb::gl
