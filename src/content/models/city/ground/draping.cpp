/*
 * Turns flat outlines and pairs of lines into meshes, and hands them to the scenery as ground seen
 * near by or as a plain likeness for the distance.
 */
#include "content/models/city/ground/draping.h"

#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kPictureBrightness = 0.88f;

}  // namespace

void Drape(MeshBuilder& mesh, const Scenery& scenery, Outline outline, float lift) {
    // One winding whatever comes in, so callers may list the corners either way round.
    if (SignedArea(outline) > 0) std::ranges::reverse(outline);
    const auto lay = [&](const Outline& piece) {
        Polyline corners;
        for (const Vec2 place : piece) {
            const Vec3 corner = scenery.OnRoad(place) + kUp * lift;
            if (corners.empty() || Distance(corners.back(), corner) > 0.001f) corners.push_back(corner);
        }
        if (corners.size() > 2) mesh.Polygon(corners);
    };
    // Each bend is a line across the plan at z = bend.x. The piece on one side is laid and the
    // rest goes on to the next bend, so no polygon spans a crease.
    for (const Vec2 bend : scenery.relief) {
        lay(Trimmed(outline, {0, bend.x}, {0, 1}));
        outline = Trimmed(outline, {0, bend.x}, {0, -1});
    }
    lay(outline);
}

void AddBand(MeshBuilder& mesh, const Polyline& left, const Polyline& right, bool isLoop) {
    // Adding to i instead of subtracting from size() keeps an empty line from wrapping round. Four
    // points give four quads in a loop, three in an open line.
    for (size_t i = 0; i + (isLoop ? 0 : 1) < left.size(); ++i) {
        const size_t next = (i + 1) % left.size();
        mesh.Quad(left[i], left[next], right[next], right[i]);
    }
}

void AddFarGround(Scenery& scenery, const Outline& outline, Color color, float lift) {
    MeshBuilder far;
    Drape(FarPlain(far, color.Shaded(kPictureBrightness)), scenery, outline, lift - kFarGroundDrop);
    scenery.AddFarLikeness(far.Finish(), kFarGroundFrom);
}

void AddOverlay(Scenery& scenery, const MeshBuilder& mesh, const char* name, float distance) {
    ShowWithin(distance, mesh.Finish(), scenery.ground->AddChild(name))->castsShadow = false;
}

}  // namespace kerb
