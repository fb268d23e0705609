// The ground behind the pavements: lawns, yards and paths.
#include "content/models/city/ground/draping.h"
#include "content/models/city/ground/roads.h"

namespace kerb {

void AddLand(Scenery& scenery, const Outline& outline, const Covering& covering) {
    MeshBuilder mesh;
    Drape(Cover(mesh, covering), scenery, outline, kKerbHeight);
    scenery.AddGround(mesh);
    AddFarGround(scenery, outline, covering.color, kKerbHeight);
}

void AddPatch(Scenery& scenery, const Outline& outline, const Covering& covering, int level) {
    MeshBuilder mesh;
    // Level 1 lies 0.03 above the land and level 2 lies 0.06 above it, so overlapping patches do
    // not share a height.
    Drape(Cover(mesh, covering), scenery, outline, kKerbHeight + level * kLayerGap);
    AddOverlay(scenery, mesh, "Patch");
}

// Needs at least two points, and neighbours that differ, since a heading is normalised from them.
void AddPath(Scenery& scenery, const Outline& line, float width, const Covering& covering, int level) {
    const bool isLoop = line.size() > 2 && line.front() == line.back();
    const size_t last = line.size() - 1;
    const auto toRight = [&](size_t i) {
        // A closed line holds its first point twice, so at the seam the true neighbour is one step
        // further in. An open end takes the heading of its single stretch.
        const Vec2 before = i > 0 ? line[i - 1] : line[isLoop ? last - 1 : 0];
        const Vec2 after = i < last ? line[i + 1] : line[isLoop ? 1 : last];
        const Vec2 heading = glm::normalize(after - before);
        return Vec2{heading.y, -heading.x} * (width / 2);
    };
    MeshBuilder mesh;
    Cover(mesh, covering);
    for (size_t i = 0; i < last; ++i) {
        const Vec2 a = toRight(i);
        const Vec2 b = toRight(i + 1);
        // Neighbouring pieces use the same offset at the point they share, so they meet without a
        // gap at bends.
        Drape(mesh, scenery, {line[i] - a, line[i + 1] - b, line[i + 1] + b, line[i] + a},
              kKerbHeight + level * kLayerGap);
    }
    AddOverlay(scenery, mesh, "Path");
}

}  // namespace kerb
