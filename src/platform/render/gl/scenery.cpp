#include "platform/render/gl/scenery.h"

#include <epoxy/gl.h>

#include <utility>

#include "platform/render/stage.h"
#include "platform/time/clock.h"

namespace kerb::gl {
namespace {

constexpr float kCellSize = 64;
constexpr size_t kChecksPerFrame = 200;

// A cluster is halved while it has too many triangles, or more than a few that are spread wide.
constexpr size_t kMostInCluster = 192;
constexpr size_t kFewInCluster = 16;
constexpr float kWidestCluster = 28;

constexpr float kSmallestWall = 12;  ///< square units
constexpr float kFurthestWall = 220;

bool IsRepeated(const MeshRenderer& renderer) {
    constexpr long kManyUsers = 100;
    return renderer.mesh.use_count() > kManyUsers && renderer.mesh->vertices.size() > 64 &&
           !renderer.isDistant;
}

/// Each material is drawn once for each of these rings, so that near walls hide far ones of any material.
int RingOf(float distance) { return (distance > 40) + (distance > 120); }

uint64_t KeyOf(const MeshRenderer& renderer) {
    return uint64_t{renderer.Id().slot} << 32 | renderer.Id().generation;
}

/// Differs when anything that is baked into the merged vertices does.
size_t FingerprintOf(const MeshRenderer& renderer) {
    size_t hash = 0;
    const auto mix = [&hash](const auto& value) {
        hash =
            hash * 31 + std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
    };
    mix(renderer.mesh.get());
    for (const MaterialPtr& material : renderer.materials) mix(material.get());
    mix(renderer.tint);
    mix(renderer.uvOffset);
    mix(renderer.object->WorldMatrix());
    return hash;
}

void Grow(Bounds& bounds, const Bounds& other) {
    bounds.Include(other.min);
    bounds.Include(other.max);
}

}  // namespace

void Scenery::Update() {
    if (stageVersion != TheStage().scenery.Version()) FollowStage();
    CheckForChanges();
}

void Scenery::FollowStage() {
    ptrdiff_t liveOverDead = 0;
    for (Piece& piece : pieces) {
        SetOn(piece, piece.renderer && piece.renderer->IsRunning() && !piece.isStray);
        liveOverDead += static_cast<ptrdiff_t>(piece.triangleCount) * (piece.renderer ? 1 : -1);
    }
    if (liveOverDead < 0) {
        std::vector<Bounds> changes = std::move(shadowChanges);
        *this = Scenery();
        shadowChanges = std::move(changes);
    }

    for (const MeshRenderer* renderer : TheStage().scenery) {
        if (!pieceOfRenderer.contains(KeyOf(*renderer))) Merge(*renderer);
    }
    for (Batch& batch : batches) Upload(batch);
    pieces.shrink_to_fit();
    hasDistantPieces =
        std::ranges::any_of(pieces, [](const Piece& p) { return p.isOn && p.visibility.isDistant; });
    stageVersion = TheStage().scenery.Version();
}

// A few pieces in each frame, since scenery seldom changes; all of them after frames that were not drawn.
void Scenery::CheckForChanges() {
    const bool isNextFrame = std::exchange(lastFrame, Time::FrameCount()) + 1 == Time::FrameCount();
    for (size_t left = isNextFrame ? std::min(kChecksPerFrame, pieces.size()) : pieces.size(); left > 0;
         --left) {
        nextToCheck = (nextToCheck + 1) % pieces.size();
        Piece& piece = pieces[nextToCheck];
        if (!piece.isOn) continue;
        if (FingerprintOf(*piece.renderer) != piece.fingerprint) {
            SetOn(piece, false);
            piece.isStray = true;
            strays.push_back(static_cast<uint32_t>(nextToCheck));
            continue;
        }
        const Visibility now = Visibility::Of(*piece.renderer, piece.bounds);
        if (now.castsShadow != piece.visibility.castsShadow) shadowChanges.push_back(piece.bounds);
        piece.visibility = now;
    }
}

void Scenery::SetOn(Piece& piece, bool on) {
    if (piece.isOn != on && piece.visibility.castsShadow && piece.triangleCount > 0)
        shadowChanges.push_back(piece.bounds);
    piece.isOn = on;
}

void Scenery::Merge(const MeshRenderer& renderer) {
    pieceOfRenderer[KeyOf(renderer)] = static_cast<uint32_t>(pieces.size());
    Piece& piece = pieces.emplace_back();
    piece.renderer = renderer;
    piece.mesh = renderer.mesh;
    piece.matrix = renderer.object->WorldMatrix();
    piece.tint = renderer.tint;
    piece.uvOffset = renderer.uvOffset;
    piece.fingerprint = FingerprintOf(renderer);
    for (int section = 0; renderer.mesh && section < renderer.mesh->SectionCount(); ++section) {
        if (renderer.MaterialOf(section)) MergeSection(renderer, section);
    }
    piece.visibility = Visibility::Of(renderer, piece.bounds);
    SetOn(piece, true);
}

void Scenery::MergeSection(const MeshRenderer& renderer, int sectionIndex) {
    const MeshSection section = renderer.mesh->Section(sectionIndex);
    if (section.indexCount < 3) return;
    const MaterialPtr& material =
        renderer.materials[std::min<size_t>(sectionIndex, renderer.materials.size() - 1)];
    const bool isRepeated = IsRepeated(renderer);
    const auto [entry, isNew] = batchOfMaterial.try_emplace({material.get(), isRepeated}, batches.size());
    Batch& batch = isNew ? batches.emplace_back() : batches[entry->second];
    batch.material = material;
    batch.isRepeated = isRepeated;

    Piece& piece = pieces.back();
    piece.triangleCount += section.indexCount / 3;
    if (isRepeated) {
        AddCluster({GpuMesh::Of(*piece.mesh).bounds.Transformed(piece.matrix),
                    static_cast<uint32_t>(pieces.size() - 1), entry->second, section.firstIndex / 3,
                    section.indexCount / 3});
        return;
    }
    const size_t first = batch.triangles.size();
    Place(piece, section, *material, batch.uploaded, batch.pending, batch.triangles);
    AddClusters(entry->second, std::span(batch.triangles).subspan(first));
}

void Scenery::Place(const Piece& piece, MeshSection section, const Material& material, size_t firstVertex,
                    std::vector<PackedVertex>& vertices, std::vector<Triangle>& triangles) {
    constexpr uint32_t kUnplaced = ~0U;
    const Mesh& mesh = *piece.mesh;
    const glm::mat3 normalMatrix = NormalMatrix(piece.matrix);
    const Vec2 uvShift = piece.uvOffset == Vec2(0) ? Vec2(0) : piece.uvOffset / material.uvScale;
    placedAt.assign(mesh.vertices.size(), kUnplaced);
    const auto place = [&](uint32_t index) {
        if (placedAt[index] == kUnplaced) {
            const Vertex& vertex = mesh.vertices[index];
            placedAt[index] = static_cast<uint32_t>(vertices.size());
            vertices.push_back(Pack({piece.matrix * Vec4(vertex.position, 1), normalMatrix * vertex.normal,
                                     vertex.uv + uvShift, vertex.color * piece.tint}));
        }
        return placedAt[index];
    };

    const bool isMirroring = IsMirroring(piece.matrix);
    for (uint32_t i = section.firstIndex; i + 2 < section.firstIndex + section.indexCount; i += 3) {
        std::array corners{place(mesh.indices[i]), place(mesh.indices[i + 1]), place(mesh.indices[i + 2])};
        if (isMirroring) std::swap(corners[1], corners[2]);
        const Vec4 plane = PlaneOf(vertices[corners[0]].position, vertices[corners[1]].position,
                                   vertices[corners[2]].position);
        for (uint32_t& corner : corners) corner += static_cast<uint32_t>(firstVertex);
        triangles.push_back({plane, corners});
    }
}

void Scenery::AddClusters(uint32_t batchIndex, std::span<Triangle> triangles) {
    const Batch& batch = batches[batchIndex];
    const auto positionOf = [&batch](uint32_t corner) {
        return batch.pending[corner - batch.uploaded].position;
    };
    const auto middleOf = [&](const Triangle& t) {
        return (positionOf(t.corners[0]) + positionOf(t.corners[1]) + positionOf(t.corners[2])) / 3.0f;
    };
    Bounds bounds;
    Bounds middles;
    for (const Triangle& triangle : triangles) {
        for (const uint32_t corner : triangle.corners) bounds.Include(positionOf(corner));
        middles.Include(middleOf(triangle));
    }

    const Vec3 spread = middles.Size();
    const int axis = spread.x >= std::max(spread.y, spread.z) ? 0 : spread.z >= spread.y ? 2 : 1;
    const bool isWide = spread[axis] > (triangles.size() > kFewInCluster ? kWidestCluster : kCellSize);
    if (isWide || (triangles.size() > kMostInCluster && spread[axis] > 1)) {
        // Stable, because neighbouring triangles share vertices that GL then transforms only once.
        const auto upper = std::ranges::stable_partition(
            triangles, [&](const Triangle& t) { return middleOf(t)[axis] < middles.Center()[axis]; });
        AddClusters(batchIndex, triangles.first(triangles.size() - upper.size()));
        AddClusters(batchIndex, triangles.last(upper.size()));
        return;
    }

    Cluster cluster{bounds, static_cast<uint32_t>(pieces.size() - 1), batchIndex,
                    static_cast<uint32_t>(triangles.data() - batch.triangles.data()),
                    static_cast<uint32_t>(triangles.size())};
    AddWalls(cluster);
    AddCluster(cluster);
}

void Scenery::AddWalls(Cluster& cluster) {
    Batch& batch = batches[cluster.batch];
    cluster.firstWall = static_cast<uint32_t>(walls.size());
    for (const Triangle& triangle : TrianglesOf(cluster)) {
        const float area = Length(Vec3(triangle.plane)) / 2;
        const bool isFloor = triangle.plane.y / 2 > area * 0.9f;
        batch.floorLead += isFloor ? area : -area;
        if (isFloor || area < kSmallestWall || batch.material->blend != Blend::Opaque) continue;
        std::ranges::transform(triangle.corners, walls.emplace_back().begin(), [&batch](uint32_t corner) {
            return batch.pending[corner - batch.uploaded].position;
        });
        ++cluster.wallCount;
    }
}

void Scenery::AddCluster(const Cluster& cluster) {
    const glm::ivec3 place = glm::floor(cluster.bounds.Center() / kCellSize);
    const auto [entry, isNew] = cellAt.try_emplace(place.x * 4096 + place.z, cells.size());
    Cell& cell = isNew ? cells.emplace_back() : cells[entry->second];
    cell.clusters.push_back(cluster);
    Grow(cell.bounds, cluster.bounds);
    Grow(pieces[cluster.piece].bounds, cluster.bounds);
}

void Scenery::Upload(Batch& batch) {
    if (batch.pending.empty()) return;
    const auto oldBytes = static_cast<GLsizeiptr>(batch.uploaded * sizeof(PackedVertex));
    const auto newBytes = static_cast<GLsizeiptr>(batch.pending.size() * sizeof(PackedVertex));
    Name grown(Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, grown);
    glBufferData(GL_ARRAY_BUFFER, oldBytes + newBytes, nullptr, GL_STATIC_DRAW);
    if (oldBytes > 0) {
        glBindBuffer(GL_COPY_READ_BUFFER, batch.vertexBuffer);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ARRAY_BUFFER, 0, 0, oldBytes);
    }
    glBufferSubData(GL_ARRAY_BUFFER, oldBytes, newBytes, batch.pending.data());
    batch.vertexBuffer = std::move(grown);
    batch.uploaded += batch.pending.size();
    batch.pending = std::vector<PackedVertex>();
    batch.triangles.shrink_to_fit();
}

void Scenery::CollectVisible(const View& view, Occlusion& occlusion, Stream& stream,
                             std::vector<Draw>& draws) {
    std::vector<Pick> picks;
    for (const Cell& cell : cells) {
        if (!view.frustum.Touches(cell.bounds)) continue;
        for (const Cluster& cluster : cell.clusters) {
            const Piece& piece = pieces[cluster.piece];
            const float distance = view.DistanceTo(cluster.bounds);
            if (piece.isOn && view.Shows(piece.visibility, cluster.bounds, distance))
                picks.push_back({&cluster, distance});
        }
    }
    LeaveOutHidden(picks, view, occlusion);
    Emit(picks, view.Viewpoint(), stream, draws);
}

void Scenery::LeaveOutHidden(std::vector<Pick>& picks, const View& view, Occlusion& occlusion) const {
    if (view.camera.isOrthographic || picks.empty()) return occlusion.End();
    occlusion.Begin(view.viewProjection);
    std::ranges::sort(picks, {}, &Pick::distance);
    size_t kept = 0;
    for (const Pick pick : picks) {
        if (occlusion.Hides(pick.cluster->bounds)) continue;
        picks[kept++] = pick;
        if (pick.distance > kFurthestWall) continue;
        for (const Occlusion::Wall& wall :
             std::span(walls).subspan(pick.cluster->firstWall, pick.cluster->wallCount)) {
            if (Dot(Cross(wall[1] - wall[0], wall[2] - wall[0]), view.eye - wall[0]) > 0) occlusion.Add(wall);
        }
    }
    picks.resize(kept);
}

void Scenery::CollectCasters(const std::function<bool(const Bounds&)>& isWanted, Vec3 toSun,
                             float smallestRadius, Stream& stream, std::vector<Draw>& draws) {
    std::vector<Pick> picks;
    for (const Cell& cell : cells) {
        if (!isWanted(cell.bounds)) continue;
        for (const Cluster& cluster : cell.clusters) {
            const Piece& piece = pieces[cluster.piece];
            const bool casts =
                piece.isOn && piece.visibility.castsShadow && piece.visibility.nearDistance == 0 &&
                piece.visibility.radius >= smallestRadius && CastsShadow(*batches[cluster.batch].material);
            if (casts && isWanted(cluster.bounds)) picks.push_back({&cluster, 0});
        }
    }
    Emit(picks, Vec4(toSun, 0), stream, draws);
}

std::span<const Scenery::Triangle> Scenery::TrianglesOf(const Cluster& cluster) {
    const Batch& batch = batches[cluster.batch];
    if (!batch.isRepeated)
        return std::span(batch.triangles).subspan(cluster.firstTriangle, cluster.triangleCount);
    repeatedTriangles.clear();
    Place(pieces[cluster.piece], {cluster.firstTriangle * 3, cluster.triangleCount * 3}, *batch.material, 0,
          repeatedVertices, repeatedTriangles);
    return repeatedTriangles;
}

void Scenery::Emit(std::vector<Pick>& picks, Vec4 viewpoint, Stream& stream, std::vector<Draw>& draws) {
    const auto runOf = [](const Pick& pick) { return std::pair(pick.cluster->batch, RingOf(pick.distance)); };
    const auto orderOf = [&](const Pick& pick) {
        const bool isFarFirst = IsBlended(*batches[pick.cluster->batch].material);
        return std::tuple(runOf(pick), isFarFirst ? -pick.distance : pick.distance,
                          pick.cluster->firstTriangle);
    };
    std::ranges::sort(picks, {}, orderOf);

    size_t most = 0;
    for (const Pick& pick : picks) most += pick.cluster->triangleCount * 3;
    indices.resize(most);
    repeatedVertices.clear();
    uint32_t count = 0;
    const size_t firstDraw = draws.size();
    for (auto pick = picks.begin(); pick != picks.end();) {
        const Pick& first = *pick;
        const Batch& batch = batches[first.cluster->batch];
        const bool isTwoSided = batch.material->isTwoSided;
        const uint32_t start = count;
        for (; pick != picks.end() && runOf(*pick) == runOf(first); ++pick) {
            for (const Triangle& triangle : TrianglesOf(*pick->cluster)) {
                std::ranges::copy(triangle.corners, &indices[count]);
                count += 3 * (isTwoSided | (glm::dot(triangle.plane, viewpoint) > 0));
            }
        }
        if (count == start) continue;
        draws.push_back({.material = batch.material.get(),
                         .vertexBuffer = batch.vertexBuffer,
                         .section = {start, count - start},
                         .distance = first.distance,
                         .isFloor = batch.floorLead > 0});
    }
    if (count == 0) return;
    indices.resize(count);
    const uint32_t indexBuffer = stream.Indices(indices);
    const uint32_t repeatedBuffer = repeatedVertices.empty() ? 0 : stream.Vertices(repeatedVertices);
    for (Draw& draw : std::span(draws).subspan(firstDraw)) {
        draw.indexBuffer = indexBuffer;
        if (draw.vertexBuffer == 0) draw.vertexBuffer = repeatedBuffer;
    }
}

std::vector<const MeshRenderer*> Scenery::Strays() const {
    std::vector<const MeshRenderer*> running;
    for (const uint32_t index : strays) {
        const MeshRenderer* renderer = pieces[index].renderer.Pointer();
        if (renderer && renderer->IsRunning()) running.push_back(renderer);
    }
    return running;
}

std::vector<Bounds> Scenery::TakeShadowChanges() { return std::exchange(shadowChanges, {}); }

}  // namespace kerb::gl
