#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/mesh_clusters.h"
#include "platform/render/gl/occlusion.h"
#include "platform/render/gl/view.h"
#include "platform/render/mesh_renderer.h"

namespace kerb::gl {

/// All static meshes, as small clusters of triangles on a grid.
///
/// Triangles are what software GL pays for, so each pass merges just the front faces of the clusters it
/// wants, nearest first, into a few draws for each material. Merging the whole city once would take 60 MB
/// instead.
class Scenery {
public:
    /// Takes in what is new, and follows what was switched or changed.
    void Update();

    /// Each material is drawn once for each ring of distance, so that near walls hide far ones of any
    /// material.
    static constexpr int kRings = 3;
    static int RingOf(float distance) { return (distance > 40) + (distance > 120); }

    struct Sight;
    /// What of the scenery is in sight of `view`, before walls hide any of it. It calls nothing of the
    /// driver's, and holds until the next Update().
    Sight Look(const View& view) const;
    /// The draws of `sight` in `ring`, less what the walls in `occlusion` hide; leaves their walls there for
    /// what lies further. Rings are to be asked for from near to far, and the first starts `occlusion`
    /// afresh. Handing them over one by one lets the near ones be drawn while the far ones are still being
    /// merged.
    void EmitRing(Sight& sight, int ring, const View& view, Occlusion& occlusion, Stream& stream,
                  std::vector<Draw>& draws);
    /// The faces toward the sun of the casters that are large enough and whose bounds pass `isWanted`.
    void CollectCasters(const std::function<bool(const Bounds&)>& isWanted, Vec3 toSun, float smallestRadius,
                        Stream& stream, std::vector<Draw>& draws);

    /// Running static renderers that changed after they were taken in, and so are drawn one by one.
    std::vector<const MeshRenderer*> Strays() const;
    /// Where casters have come or gone since the last call.
    std::vector<Bounds> TakeShadowChanges();
    bool HasDistantPieces() const { return hasDistantPieces; }

private:
    /// One renderer, with what it was like when it was taken in.
    struct Piece {
        Ref<const MeshRenderer> renderer;
        const MeshClusters* shape = nullptr;
        glm::mat4x3 matrix;
        Color tint;
        Vec2 uvOffset;
        size_t fingerprint = 0;
        Bounds bounds;
        Visibility visibility;
        bool isOn = false;
        bool isStray = false;
    };
    struct Batch {
        MaterialPtr material;
        float floorLead = 0;
    };
    /// A cluster where it stands in the world.
    struct Part {
        Bounds bounds;
        const MeshClusters::Cluster* cluster;
        uint32_t piece;
        uint32_t batch;
    };
    struct Cell {
        /// Parts on one layer.
        struct Run {
            int layer = 0;
            uint32_t end = 0;         ///< into `parts`
            bool hasDistant = false;  ///< one of them shows beyond the far clip
        };

        Bounds bounds;
        std::vector<Part> parts;  ///< by layer
        std::vector<Run> runs;
        LayerMask layers = 0;
    };
    struct Pick {
        const Part* part;
        float distance;
    };

public:
    /// Nearest first.
    struct Sight {
        std::vector<Pick> picks;
        size_t next = 0;  ///< the first pick not handed over yet
    };

private:
    void FollowStage();
    void CheckForChanges();
    void SetOn(Piece& piece, bool on);
    void TakeIn(const MeshRenderer& renderer);
    /// What the cells' pieces share, to pass over whole cells that a view cannot show.
    void SumUpCells();
    void AddPart(const MeshClusters::Cluster& cluster, const MaterialPtr& material);
    /// Keeps those of `picks`, nearest first, that are not hidden, and tells how many they are.
    size_t LeaveOutHidden(std::span<Pick> picks, const View& view, Occlusion& occlusion) const;
    void Emit(std::span<Pick> picks, Vec4 viewpoint, Stream& stream, std::vector<Draw>& draws);
    void MergeFrontFaces(const Part& part, Vec4 viewpoint);

    std::vector<Piece> pieces;
    std::unordered_map<uint64_t, uint32_t> pieceOfRenderer;
    std::unordered_map<const Mesh*, MeshClusters> shapes;
    std::vector<Batch> batches;
    std::unordered_map<const Material*, uint32_t> batchOfMaterial;
    std::vector<Cell> cells;
    std::unordered_map<int, size_t> cellAt;
    std::vector<uint32_t> strays;
    std::vector<Bounds> shadowChanges;
    uint32_t stageVersion = 0;
    size_t nextToCheck = 0;
    int64_t lastFrame = 0;
    bool hasDistantPieces = false;
    bool cellsAreStale = false;

    // The pass being merged
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint64_t> mergedAs;  ///< for a mesh's vertex, its number among all that were ever merged
    uint64_t mergedBefore = 1;       ///< the number of the pass's first vertex
};

}  // namespace kerb::gl
