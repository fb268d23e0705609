#include "content/models/city/ground/draping.h"

#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kPictureBrightness = 0.88f;

/// The part of a convex outline that lies north (`side` 1) or south (-1) of `z`.
Outline Clipped(const Outline& outline, float z, float side) {
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        if ((a.y - z) * side >= 0) kept.push_back(a);
        if ((a.y - z) * (b.y - z) < 0) kept.push_back(Lerp(a, b, InverseLerp(a.y, b.y, z)));
    }
    return kept;
}

}  // namespace

void Drape(MeshBuilder& mesh, const Scenery& scenery, Outline outline, float lift) {
    if (SignedArea(outline) > 0) std::ranges::reverse(outline);
    const auto lay = [&](const Outline& piece) {
        Polyline corners;
        for (const Vec2 place : piece) {
            const Vec3 corner = scenery.OnRoad(place) + kUp * lift;
            if (corners.empty() || Distance(corners.back(), corner) > 0.001f) corners.push_back(corner);
        }
        if (corners.size() > 2) mesh.Polygon(corners);
    };
    for (const Vec2 bend : scenery.relief) {
        lay(Clipped(outline, bend.x, -1));
        outline = Clipped(outline, bend.x, 1);
    }
    lay(outline);
}

void AddBand(MeshBuilder& mesh, const Polyline& left, const Polyline& right, bool isLoop) {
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
