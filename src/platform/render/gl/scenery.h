#pragma once

#include <deque>
#include <functional>
#include <map>
#include <unordered_map>

#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/occlusion.h"
#include "platform/render/gl/view.h"
#include "platform/render/mesh_renderer.h"

namespace kerb::gl {

/// All static meshes, merged into one vertex buffer for each material and cut into small clusters.
///
/// Triangles are what software GL pays for, so each pass gets a fresh index list with only the front faces of
/// the clusters it wants, nearest first. That also makes switching a mesh on or off free.
///
/// Small meshes that stand in many places, such as trees, would fill the memory if all were merged. Those in
/// sight are merged anew for each pass.
class Scenery {
public:
    /// Merges what is new, and follows what was switched or changed.
    void Update();

    /// Leaves the walls of the view in `occlusion`, for others to test against.
    void CollectVisible(const View& view, Occlusion& occlusion, Stream& stream, std::vector<Draw>& draws);
    /// The faces toward the sun of the casters that are large enough and whose bounds pass `isWanted`.
    void CollectCasters(const std::function<bool(const Bounds&)>& isWanted, Vec3 toSun, float smallestRadius,
                        Stream& stream, std::vector<Draw>& draws);

    /// Running static renderers that changed after they were merged, and so are drawn one by one.
    std::vector<const MeshRenderer*> Strays() const;
    /// Where casters have come or gone since the last call.
    std::vector<Bounds> TakeShadowChanges();
    bool HasDistantPieces() const { return hasDistantPieces; }

private:
    /// One renderer, with what it was like when it was merged.
    struct Piece {
        Ref<const MeshRenderer> renderer;
        MeshPtr mesh;
        Mat4 matrix;
        Color tint;
        Vec2 uvOffset;
        size_t fingerprint = 0;
        size_t triangleCount = 0;
        Bounds bounds;
        Visibility visibility;
        bool isOn = false;
        bool isStray = false;
    };
    struct Triangle {
        Vec4 plane;
        std::array<uint32_t, 3> corners;
    };
    struct Batch {
        MaterialPtr material;
        bool isRepeated = false;  ///< then it keeps no vertices or triangles
        float floorLead = 0;      ///< its area that faces up, less the rest
        Name vertexBuffer;
        size_t uploaded = 0;  ///< vertices in the buffer
        std::vector<PackedVertex> pending;
        std::vector<Triangle> triangles;
    };
    struct Cluster {
        Bounds bounds;
        uint32_t piece;
        uint32_t batch;
        uint32_t firstTriangle;  ///< of the batch, or for a repeated mesh of that mesh
        uint32_t triangleCount;
        uint32_t firstWall = 0;
        uint32_t wallCount = 0;
    };
    struct Cell {
        Bounds bounds;
        std::vector<Cluster> clusters;
    };
    struct Pick {
        const Cluster* cluster;
        float distance;
    };

    void FollowStage();
    void CheckForChanges();
    void SetOn(Piece& piece, bool on);
    void Merge(const MeshRenderer& renderer);
    void MergeSection(const MeshRenderer& renderer, int section);
    void AddClusters(uint32_t batch, std::span<Triangle> triangles);
    void AddWalls(Cluster& cluster);
    void LeaveOutHidden(std::vector<Pick>& picks, const View& view, Occlusion& occlusion) const;
    void AddCluster(const Cluster& cluster);
    /// Adds triangles of a piece and their vertices, in the world's space. Corners count from `firstVertex`.
    void Place(const Piece& piece, MeshSection section, const Material& material, size_t firstVertex,
               std::vector<PackedVertex>& vertices, std::vector<Triangle>& triangles);
    std::span<const Triangle> TrianglesOf(const Cluster& cluster);
    static void Upload(Batch& batch);
    void Emit(std::vector<Pick>& picks, Vec4 viewpoint, Stream& stream, std::vector<Draw>& draws);

    std::vector<Piece> pieces;
    std::unordered_map<uint64_t, uint32_t> pieceOfRenderer;
    std::deque<Batch> batches;
    std::map<std::pair<const Material*, bool>, uint32_t> batchOfMaterial;
    std::vector<Cell> cells;
    std::unordered_map<int, size_t> cellAt;
    std::vector<Occlusion::Wall> walls;  ///< the triangles that are large enough to hide others
    std::vector<uint32_t> strays;
    std::vector<Bounds> shadowChanges;
    uint32_t stageVersion = 0;
    size_t nextToCheck = 0;
    int64_t lastFrame = 0;
    bool hasDistantPieces = false;

    // Scratch, kept for its memory
    std::vector<uint32_t> indices;
    std::vector<uint32_t> placedAt;
    std::vector<PackedVertex> repeatedVertices;
    std::vector<Triangle> repeatedTriangles;
};

}  // namespace kerb::gl
