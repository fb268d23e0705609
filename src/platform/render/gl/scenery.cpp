/*
 * Keeps the renderers of the stage's scenery as pieces cut into clusters, files the clusters by
 * world position into grid cells, and merges the wanted front faces into a few draws. Update()
 * comes first; Look() then gathers picks that point into the cells, and EmitRing() uses them up
 * ring by ring, while CollectCasters() walks the cells for shadows. Both end in Emit(), which
 * reuses one set of vertices and indices, so passes are merged one after another. Parts name their
 * piece and batch by index, since those vectors grow.
 */
#include "platform/render/gl/scenery.h"

#include <span>
#include <utility>

#include "platform/render/stage.h"
#include "platform/time/clock.h"

namespace kerb::gl {
namespace {

constexpr float kCellSize = 64;
// With 1000 pieces, a change is noticed within five frames.
constexpr size_t kChecksPerFrame = 200;

// Parts beyond this are still tested and drawn, but their walls are not added to the occlusion.
constexpr float kFurthestWall = 220;

// The slot fills the upper half and the generation the lower, so a known slot with another
// generation counts as a new renderer.
uint64_t KeyOf(const MeshRenderer& renderer) {
    return uint64_t{renderer.Id().slot} << 32 | renderer.Id().generation;
}

/// Differs when anything that a Piece copies does.
size_t FingerprintOf(const MeshRenderer& renderer) {
    size_t hash = 0;
    const auto mix = [&hash](const auto& value) {
        hash =
            hash * 31 + std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
    };
    mix(renderer.mesh.get());
    // A mesh can be refilled behind the same pointer, so its index count is mixed in too.
    if (renderer.mesh) mix(renderer.mesh->indices.size());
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
    // Last, because both steps above can make the summaries stale, and Look() trusts them to skip
    // whole cells.
    if (cellsAreStale) SumUpCells();
}

void Scenery::FollowStage() {
    // Dead pieces stay in place, switched off, because parts hold indices into `pieces`. Once they
    // outnumber the live ones, all is built anew: 40 live and 60 dead give -20. Strays then become
    // ordinary pieces again, as they look by then.
    ptrdiff_t liveOverDead = 0;
    for (Piece& piece : pieces) {
        SetOn(piece, piece.renderer && piece.renderer->IsRunning() && !piece.isStray);
        liveOverDead += piece.renderer ? 1 : -1;
    }
    if (liveOverDead < 0) {
        // The reset below would lose the changes not yet taken, among them those that the loop
        // above has just noted.
        std::vector<Bounds> changes = std::move(shadowChanges);
        *this = Scenery();
        shadowChanges = std::move(changes);
    }

    for (const MeshRenderer* renderer : TheStage().scenery) {
        if (!pieceOfRenderer.contains(KeyOf(*renderer))) TakeIn(*renderer);
    }
    pieces.shrink_to_fit();
    hasDistantPieces =
        std::ranges::any_of(pieces, [](const Piece& p) { return p.isOn && p.visibility.isDistant; });
    stageVersion = TheStage().scenery.Version();
}

// A few pieces in each frame, since scenery seldom changes; all of them after frames that were not drawn.
void Scenery::CheckForChanges() {
    const bool isNextFrame = std::exchange(lastFrame, Time::FrameCount()) + 1 == Time::FrameCount();
    // With no pieces the loop does not run at all, which also keeps the remainder below from
    // dividing by zero.
    for (size_t left = isNextFrame ? std::min(kChecksPerFrame, pieces.size()) : pieces.size(); left > 0;
         --left) {
        nextToCheck = (nextToCheck + 1) % pieces.size();
        Piece& piece = pieces[nextToCheck];
        if (!piece.isOn) continue;
        if (FingerprintOf(*piece.renderer) != piece.fingerprint) {
            // The merged copy no longer fits, so the piece goes off for good and its renderer is
            // listed in Strays(). Switching it off also reports the old bounds, where its shadow
            // has to go. Being off, it is not checked again and so is listed just once.
            SetOn(piece, false);
            piece.isStray = true;
            strays.push_back(static_cast<uint32_t>(nextToCheck));
            continue;
        }
        const Visibility now = Visibility::Of(*piece.renderer, piece.bounds);
        // SetOn() notes only pieces that go on or off, so a caster that changes while it stays on
        // is reported here.
        if (now.castsShadow != piece.visibility.castsShadow) shadowChanges.push_back(piece.bounds);
        if (now.layer != piece.visibility.layer || now.isDistant != piece.visibility.isDistant)
            cellsAreStale = true;
        piece.visibility = now;
    }
}

void Scenery::SetOn(Piece& piece, bool on) {
    // Needs `visibility` and `bounds` to be filled in already. A call that changes nothing reports
    // nothing, so FollowStage() can call it for every piece.
    if (piece.isOn != on && piece.visibility.castsShadow && !piece.bounds.IsEmpty())
        shadowChanges.push_back(piece.bounds);
    piece.isOn = on;
}

void Scenery::TakeIn(const MeshRenderer& renderer) {
    pieceOfRenderer[KeyOf(renderer)] = static_cast<uint32_t>(pieces.size());
    Piece& piece = pieces.emplace_back(Piece{.renderer = renderer,
                                             .matrix = glm::mat4x3(renderer.object->WorldMatrix()),
                                             .tint = renderer.tint,
                                             .uvOffset = renderer.uvOffset,
                                             .fingerprint = FingerprintOf(renderer)});
    // A renderer without mesh or materials still becomes a piece, with no parts, so that a later
    // change to it is noticed. The test also keeps `size() - 1` below from wrapping around.
    if (renderer.mesh && !renderer.materials.empty()) {
        // Renderers of one mesh share its clusters. Pointers to the map's values stay valid when
        // it grows.
        piece.shape = &shapes.try_emplace(renderer.mesh.get(), renderer.mesh).first->second;
        for (const MeshClusters::Cluster& cluster : piece.shape->clusters) {
            // Sections beyond the last material use that one: with two materials, sections 0 to 3
            // take slots 0, 1, 1, 1.
            const size_t slot = std::min<size_t>(cluster.section, renderer.materials.size() - 1);
            if (renderer.materials[slot]) AddPart(cluster, renderer.materials[slot]);
        }
    }
    // Only now, since AddPart() has been growing the piece's bounds.
    piece.visibility = Visibility::Of(renderer, piece.bounds);
    SetOn(piece, true);
    cellsAreStale = true;
}

void Scenery::SumUpCells() {
    for (Cell& cell : cells) {
        const auto layerOf = [this](const Part& part) { return pieces[part.piece].visibility.layer; };
        // Puts each layer's parts side by side, so that a run needs only its end: layers 0, 0, 3
        // give runs that end at 2 and 3. Parts move here, which is why a Sight does not outlive an
        // Update().
        std::ranges::stable_sort(cell.parts, {}, layerOf);
        cell.layers = 0;
        cell.runs.clear();
        for (uint32_t i = 0; i < cell.parts.size(); ++i) {
            const Visibility& look = pieces[cell.parts[i].piece].visibility;
            if (cell.runs.empty() || cell.runs.back().layer != look.layer) cell.runs.push_back({look.layer});
            cell.runs.back().end = i + 1;
            cell.runs.back().hasDistant |= look.isDistant;
            cell.layers |= MaskOf(look.layer);
        }
    }
    cellsAreStale = false;
}

void Scenery::AddPart(const MeshClusters::Cluster& cluster, const MaterialPtr& material) {
    const auto [batch, isNewBatch] = batchOfMaterial.try_emplace(material.get(), batches.size());
    if (isNewBatch) batches.push_back({material});
    // Summed over all clusters of the material; Emit() marks its draws as floor if the total is
    // above zero.
    batches[batch->second].floorLead += cluster.floorLead;

    Piece& piece = pieces.back();
    const Bounds bounds = cluster.bounds.Transformed(Mat4(piece.matrix));
    // A part belongs to the cell of its centre, whatever its height, and may stick out of it; the
    // cell's bounds therefore grow around whole parts.
    const glm::ivec3 place = glm::floor(bounds.Center() / kCellSize);
    // A centre at x = -10, z = 130 lies in column -1, row 2, which makes the key -4094. Keys are
    // distinct while rows stay within -2048 to 2047.
    const auto [entry, isNewCell] = cellAt.try_emplace(place.x * 4096 + place.z, cells.size());
    Cell& cell = isNewCell ? cells.emplace_back() : cells[entry->second];
    cell.parts.push_back({bounds, &cluster, static_cast<uint32_t>(pieces.size() - 1), batch->second});
    Grow(cell.bounds, bounds);
    Grow(piece.bounds, bounds);
}

Scenery::Sight Scenery::Look(const View& view) const {
    Sight sight;
    for (const Cell& cell : cells) {
        if (!view.HasAnyLayer(cell.layers) || !view.frustum.Touches(cell.bounds)) continue;
        const float nearest = view.DistanceTo(cell.bounds);
        uint32_t begin = 0;
        for (const Cell::Run& run : cell.runs) {
            // No part is nearer than the cell's bounds, so if those are out of reach the whole run
            // is, unless it has distant pieces.
            const bool isInReach =
                view.HasLayer(run.layer) && (run.hasDistant || nearest <= view.Reach(run.layer));
            for (const Part& part : std::span(cell.parts).subspan(begin, isInReach ? run.end - begin : 0)) {
                const Piece& piece = pieces[part.piece];
                const float distance = view.DistanceTo(part.bounds);
                if (piece.isOn && view.Shows(piece.visibility, part.bounds, distance) &&
                    piece.shape->IsCurrent()) {
                    sight.picks.push_back({&part, distance});
                }
            }
            begin = run.end;
        }
    }
    // EmitRing() needs this order to cut the rings off one after another, and LeaveOutHidden() to
    // meet walls before what they hide.
    std::ranges::stable_sort(sight.picks, {}, &Pick::distance);
    return sight;
}

void Scenery::EmitRing(Sight& sight, int ring, const View& view, Occlusion& occlusion, Stream& stream,
                       std::vector<Draw>& draws) {
    if (ring == 0 && view.camera.isOrthographic) occlusion.End();
    if (ring == 0 && !view.camera.isOrthographic) occlusion.Begin(view.viewProjection);
    const auto first = sight.picks.begin() + static_cast<ptrdiff_t>(sight.next);
    const auto end = std::find_if(first, sight.picks.end(),
                                  [ring](const Pick& pick) { return RingOf(pick.distance) > ring; });
    // Set before the picks are handed on, for they are reordered in place below and those before
    // `next` are not read again.
    sight.next = static_cast<size_t>(end - sight.picks.begin());
    const std::span<Pick> ringPicks(first, end);
    Emit(ringPicks.first(LeaveOutHidden(ringPicks, view, occlusion)), view.Viewpoint(), stream, draws);
}

size_t Scenery::LeaveOutHidden(std::span<Pick> picks, const View& view, Occlusion& occlusion) const {
    if (view.camera.isOrthographic) return picks.size();
    size_t kept = 0;
    for (const Pick pick : picks) {
        const Part& part = *pick.part;
        // Tested before its own walls are added, or a part could hide itself.
        if (occlusion.Hides(part.bounds)) continue;
        // `kept` never passes the pick being read, so this overwrites only entries that are done
        // with.
        picks[kept++] = pick;
        if (pick.distance > kFurthestWall || batches[part.batch].material->blend != Blend::Opaque) continue;

        const Piece& piece = pieces[part.piece];
        for (const uint32_t triangle :
             std::span(&piece.shape->triangles[part.cluster->first], part.cluster->wallCount)) {
            Occlusion::Wall wall = piece.shape->CornersOf(triangle);
            for (Vec3& corner : wall) corner = piece.matrix * Vec4(corner, 1);
            // A mirroring matrix reverses the winding of the moved corners, so there a wall that
            // faces the viewer yields a negative result.
            const bool isFacing = glm::dot(PlaneOf(wall[0], wall[1], wall[2]), view.Viewpoint()) > 0;
            if (isFacing != IsMirroring(Mat4(piece.matrix))) occlusion.Add(wall);
        }
    }
    return kept;
}

void Scenery::CollectCasters(const std::function<bool(const Bounds&)>& isWanted, Vec3 toSun,
                             float smallestRadius, Stream& stream, std::vector<Draw>& draws) {
    std::vector<Pick> picks;
    for (const Cell& cell : cells) {
        if (!isWanted(cell.bounds)) continue;
        for (const Part& part : cell.parts) {
            const Piece& piece = pieces[part.piece];
            const Visibility& look = piece.visibility;
            const bool casts = piece.isOn && look.castsShadow && look.nearDistance == 0 &&
                               look.radius >= smallestRadius && CastsShadow(*batches[part.batch].material);
            // One distance for all puts every caster in ring 0, which gives a single draw for each
            // material.
            if (casts && isWanted(part.bounds) && piece.shape->IsCurrent()) picks.push_back({&part, 0});
        }
    }
    Emit(picks, Vec4(toSun, 0), stream, draws);
}

void Scenery::Emit(std::span<Pick> picks, Vec4 viewpoint, Stream& stream, std::vector<Draw>& draws) {
    const auto runOf = [](const Pick& pick) { return std::pair(pick.part->batch, RingOf(pick.distance)); };
    // Groups by material and ring. Within a group, opaque parts go nearest first to hide what
    // follows, and blended ones furthest first: distances 10 and 30 sort as -30, -10.
    std::ranges::sort(picks, {}, [&](const Pick& pick) {
        const bool isFarFirst = IsBlended(*batches[pick.part->batch].material);
        return std::tuple(runOf(pick), isFarFirst ? -pick.distance : pick.distance, pick.part->piece);
    });

    // Numbers go on from pass to pass: if the first merges 300 vertices as 1 to 300, the next
    // starts at 301. Whatever `mergedAs` still holds is then known to be old without clearing it,
    // and 0 means not merged yet.
    mergedBefore += vertices.size();
    vertices.clear();
    indices.clear();
    const size_t firstDraw = draws.size();
    for (auto pick = picks.begin(); pick != picks.end();) {
        const Pick& first = *pick;
        const auto start = static_cast<uint32_t>(indices.size());
        for (; pick != picks.end() && runOf(*pick) == runOf(first); ++pick)
            MergeFrontFaces(*pick->part, viewpoint);
        // All of the run's faces may have been turned away.
        if (indices.size() == start) continue;
        const Batch& batch = batches[first.part->batch];
        draws.push_back({.material = batch.material.get(),
                         .section = {start, static_cast<uint32_t>(indices.size()) - start},
                         .distance = first.distance,
                         .isFloor = batch.floorLead > 0});
    }
    if (indices.empty()) return;
    const uint32_t vertexBuffer = stream.Vertices(vertices);
    const uint32_t indexBuffer = stream.Indices(indices);
    // Only the draws added here; `draws` may hold others already, with buffers of their own.
    for (Draw& draw : std::span(draws).subspan(firstDraw)) {
        draw.vertexBuffer = vertexBuffer;
        draw.indexBuffer = indexBuffer;
    }
}

void Scenery::MergeFrontFaces(const Part& part, Vec4 viewpoint) {
    const Piece& piece = pieces[part.piece];
    const Material& material = *batches[part.batch].material;
    const Mesh& mesh = *piece.shape->mesh;
    const Mat4 matrix(piece.matrix);
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    // Divided by the scale, so that scaling the sum later restores the offset: 0.5 at scale 2 adds
    // 0.25 here.
    const Vec2 uvShift = piece.uvOffset == Vec2(0) ? Vec2(0) : piece.uvOffset / material.uvScale;

    const uint64_t firstOfPart = mergedBefore + vertices.size();
    if (mergedAs.size() < mesh.vertices.size()) mergedAs.resize(mesh.vertices.size());
    const auto merge = [&](uint32_t index) {
        // Vertices are shared within one part only, since another piece has its own matrix and
        // tint. Any number below `firstOfPart` stems from an earlier part or pass, perhaps of
        // another mesh, and is replaced.
        if (mergedAs[index] < firstOfPart) {
            const Vertex& vertex = mesh.vertices[index];
            mergedAs[index] = mergedBefore + vertices.size();
            vertices.push_back(Pack({piece.matrix * Vec4(vertex.position, 1), normalMatrix * vertex.normal,
                                     vertex.uv + uvShift, vertex.color * piece.tint}));
        }
        indices.push_back(static_cast<uint32_t>(mergedAs[index] - mergedBefore));
    };

    // Testing in the mesh's own space spares moving each triangle's corners. With w = 0 the
    // viewpoint is a direction, as for the sun.
    const Vec4 localViewpoint = glm::inverse(matrix) * viewpoint;
    // Swaps the last two corners, 0, 2, 1, to undo the reversed winding of a mirrored piece.
    const int turn = IsMirroring(matrix) ? 1 : 0;
    for (const uint32_t triangle :
         std::span(&piece.shape->triangles[part.cluster->first], part.cluster->count)) {
        const auto [a, b, c] = piece.shape->CornersOf(triangle);
        if (!material.isTwoSided && glm::dot(PlaneOf(a, b, c), localViewpoint) <= 0) continue;
        for (const int corner : {0, 1 + turn, 2 - turn}) merge(mesh.indices[triangle + corner]);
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
