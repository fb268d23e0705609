/*
 * Keeps a depth map of the first things the sun's rays meet, redrawing as little of it as it can.
 * Update() comes first in a frame: it marks tiles stale when the sun or scenery changes, puts back
 * those the last movers covered, draws missing ones and copies aside those the new movers will
 * cover. CastMovers() then draws these movers over the map. In between, `casters` points into the
 * caller's vector, and `stashedSlots` lists the slot each stashed tile came from. Footprints,
 * focuses and projections share `slant`, so they agree on where a point falls.
 */
#include "platform/render/gl/shadows.h"

#include <epoxy/gl.h>

#include <climits>

#include "platform/render/environment.h"
#include "platform/render/gl/gpu_texture.h"

namespace kerb::gl {
namespace {

constexpr int kTiles = Shadows::kTiles;
constexpr int kTileTexels = Shadows::kTexels / kTiles;
constexpr float kLookAhead = 36;  ///< from the camera to the fine level's focus
// Limits how long shadows get when the sun is low: with a divisor of at least 0.15, a unit sun
// direction gives a slant below 7.
constexpr float kLowestSun = 0.15f;
constexpr float kSmallestMover = 0.25f;
constexpr size_t kTilesDrawnAhead = 2;  ///< for each level and frame
/// For each level and frame, when it follows the last one drawn. A scene's first frame would draw them all,
/// over a hundred thousand triangles; this way the farther shadows come in over the next few frames, nearest
/// first. A frame drawn after a pause, such as a picture taken now and then, is whole.
constexpr size_t kMostTilesDrawn = 16;
/// Held by a slot that has been cleared: no tile of the world, so it is still to be drawn.
constexpr glm::ivec2 kCleared{INT_MIN, INT_MIN};

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uMatrix;
uniform vec4 uUvTransform;
out vec2 vUv;
void main() {
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
})";

// Nothing here sets uTexture. GL starts samplers at unit 0, which is where DrawCasters() binds the
// picture.
constexpr const char* kCutoutShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
void main() { if (texture(uTexture, vUv).a < 0.5) discard; })";

// The mask wraps negative tiles too, as -1 & 15 is 15, but it needs kTiles to be a power of two.
// Tiles 16 apart share a slot, so `held` has to tell which of them is there.
int SlotOf(glm::ivec2 tile) { return (tile.y & (kTiles - 1)) * kTiles + (tile.x & (kTiles - 1)); }
glm::ivec2 CornerOf(int slot) { return glm::ivec2(slot % kTiles, slot / kTiles) * kTileTexels; }
Vec2 Low(const Rect& area) { return {area.x, area.y}; }
Vec2 High(const Rect& area) { return Low(area) + area.Size(); }

// Edges that just touch count as overlapping, so a box on the border of two tiles is drawn into
// both.
bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(Low(a), High(b))) && glm::all(glm::lessThanEqual(Low(b), High(a)));
}

// Both ends are included; if `last` lies before `first` on either axis, nothing is visited.
template <class Visit>
void ForEachBetween(glm::ivec2 first, glm::ivec2 last, Visit visit) {
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit(glm::ivec2(x, y));
    }
}

// A depth blit needs equal formats and GL_NEAREST; both maps get their format from the DepthMap
// constructor. The scissor must be off, and the target stays bound for drawing, so whoever draws
// next has to bind the map again.
void CopyTile(uint32_t from, int fromSlot, uint32_t to, int toSlot) {
    const glm::ivec2 source = CornerOf(fromSlot);
    const glm::ivec2 target = CornerOf(toSlot);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(source.x, source.y, source.x + kTileTexels, source.y + kTileTexels, target.x, target.y,
                      target.x + kTileTexels, target.y + kTileTexels, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Shadows::DepthMap::DepthMap(int width, int height)
    : texture(NewTexture({Wrap::Clamp, Filter::Linear})), framebuffer(Kind::Framebuffer) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
    // Sampling then yields the result of a comparison instead of a depth, and the linear filter
    // blends neighbouring results into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // glClear heeds both the scissor and the depth mask, so they are set first to clear the whole
    // map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Shadows::Program::Program(bool isCutout)
    : name(LinkProgram(kVertexShader, isCutout ? kCutoutShader : "void main() {}")),
      matrix(glGetUniformLocation(name, "uMatrix")),
      uvTransform(glGetUniformLocation(name, "uUvTransform")) {}

/// Those within reach that the texture lacks, and a few that soon may be.
std::vector<glm::ivec2> Shadows::Level::TilesToDraw() const {
    // Half a tile is added so that the window of 16 centres on the tile border nearest the focus.
    // On the fine level, with tiles of 11, a focus at 0 gives tiles -8 to 7. The window then
    // extends at least 7.5 tiles from the focus each way, more than the 6.5 of kReach.
    const glm::ivec2 first = TileAt(focus + TileSize() / 2) - kTiles / 2;
    std::vector<std::pair<float, glm::ivec2>> missing;
    ForEachBetween(first, first + kTiles - 1, [&](glm::ivec2 tile) {
        // The distance from the focus to the tile's nearer edge on each axis, negative when the
        // focus lies within the tile's extent. The larger of the two counts, as reach is a square.
        const Vec2 gap = glm::abs((Vec2(tile) + 0.5f) * TileSize() - focus) - TileSize() / 2;
        if (held[SlotOf(tile)] != tile) missing.emplace_back(std::max(gap.x, gap.y), tile);
    });
    std::ranges::sort(missing, {}, [](const auto& entry) { return entry.first; });

    std::vector<glm::ivec2> tiles;
    for (const auto& [gap, tile] : missing) {
        // The list is sorted, so tiles beyond reach get in only while fewer than two have been
        // picked. This spreads the work of a moving camera over frames.
        if (gap <= kReach * span || tiles.size() < kTilesDrawnAhead) tiles.push_back(tile);
    }
    return tiles;
}

void Shadows::Level::Forget(const Rect& area) {
    const glm::ivec2 first = TileAt(Low(area));
    const glm::ivec2 last = TileAt(High(area));
    // An area wider than the level would visit slots twice, so the walk stops after 16 tiles an
    // axis. By then each slot has been seen, and the tile it really holds is tested against the
    // full area.
    ForEachBetween(first, glm::min(last, first + kTiles - 1), [&](glm::ivec2 place) {
        std::optional<glm::ivec2>& tile = held[SlotOf(place)];
        if (tile && glm::clamp(*tile, first, last) == *tile) tile.reset();
    });
}

void Shadows::Update(const View& view, Vec3 sunDirection, Scenery& scenery, std::vector<Mover>& movers,
                     Stream& stream, bool followsLastFrame) {
    // Small turns of the sun are let pass, because following one makes both levels stale. `slant`
    // has to be renewed before the footprints and focuses below are worked out.
    if (Distance(sunDirection, toSun) > 0.002f) {
        toSun = sunDirection;
        slant = Vec2(toSun.x, toSun.z) / std::max(toSun.y, kLowestSun);
        ClearMap();
        fine.held.fill(kCleared);
        coarse.held.fill(kCleared);
    }
    for (const Bounds& changed : scenery.TakeShadowChanges()) {
        fine.Forget(FootprintOf(changed));
        coarse.Forget(FootprintOf(changed));
    }
    const auto placeOf = [this](Vec3 point) { return Vec2(point.x, point.z) - slant * point.y; };
    fine.focus = placeOf(view.eye + view.forward * kLookAhead);
    coarse.focus = placeOf(view.eye);

    BeginCasting();
    // Before any tile is drawn: a stashed copy put back later would overwrite a fresh tile in the
    // same slot.
    RestoreTiles();
    const size_t mostTiles = followsLastFrame ? kMostTilesDrawn : SIZE_MAX;
    DrawTiles(coarse, scenery, stream, mostTiles);
    DrawTiles(fine, scenery, stream, mostTiles);
    glDisable(GL_SCISSOR_TEST);  // which a copy heeds
    // After the tiles are drawn, so that the stash receives their finished contents without
    // movers.
    FindCasters(view, movers);
}

void Shadows::CastMovers(Stream& stream) {
    if (casters.empty()) return;
    BeginCasting();
    glViewport(0, 0, kTexels, kTexels);
    for (Mover* mover : casters) {
        std::vector<Draw> draws;
        mover->AddDraws(Vec4(toSun, 0), 0, stream, draws);
        std::erase_if(draws, [](const Draw& draw) { return !CastsShadow(*draw.material); });
        const Rect area = FootprintOf(mover->bounds);
        // The fine level repeats every 176 units, so a footprint across a seam is drawn once for
        // each lap. One from x = 170 to 180 is drawn in lap 0 at the right edge and in lap 1 at
        // the left, and clipping removes the rest.
        ForEachBetween(
            glm::floor(Low(area) / kFineSpan), glm::floor(High(area) / kFineSpan),
            [&](glm::ivec2 lap) { DrawCasters(draws, Projection(Vec2(lap) * kFineSpan, kFineSpan)); });
    }
    casters.clear();
}

void Shadows::BeginCasting() const {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Both sides of a surface cast, so open or single-sided meshes stop the sun too. The offset
    // below pushes depths away from the sun, which keeps lit surfaces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 2);
}

// Slides the box's lowest and highest corners down the sun ray to height 0. With a slant of (1,
// 0), a box from x = 0 to 2 and y = 0 to 3 covers x = -3 to 2. Taking the min and max handles a
// slant of either sign.
Rect Shadows::FootprintOf(const Bounds& box) const {
    const Vec2 low = Vec2(box.min.x, box.min.z) - glm::max(slant * box.min.y, slant * box.max.y);
    const Vec2 high = Vec2(box.max.x, box.max.z) - glm::min(slant * box.min.y, slant * box.max.y);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Maps x and z, less slant times height, from `corner` to `corner + span` onto -1 to 1. Height 400
// becomes depth 0 and -112 becomes depth 1, so the higher caster is the nearer one; height 144
// lands at 0.5.
Mat4 Shadows::Projection(Vec2 corner, float span) const {
    const float across = 2 / span;
    const float down = 2 / (kTop - kBottom);
    return {Vec4(across, 0, 0, 0), Vec4(-slant * across, -down, 0), Vec4(0, across, 0, 0),
            Vec4(-corner * across - 1.0f, kTop * down - 1, 1)};
}

void Shadows::DrawTiles(Level& level, Scenery& scenery, Stream& stream, size_t mostTiles) {
    // Told by address, so `level` must be the member itself and not a copy. The coarse level sits
    // one level's width to the right.
    const bool isFine = &level == &fine;
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glEnable(GL_SCISSOR_TEST);
    size_t drawn = 0;
    for (const glm::ivec2 tile : level.TilesToDraw()) {
        const int slot = SlotOf(tile);
        const glm::ivec2 texel = CornerOf(slot) + glm::ivec2(isFine ? 0 : kTexels, 0);
        const bool isLater = drawn++ >= mostTiles;
        // A tile left for later casts nothing meanwhile, rather than the shadows of the place it held.
        if (isLater && level.held[slot] == kCleared) continue;
        // The scissor confines the clear to this tile, leaving its neighbours' cached shadows
        // alone.
        glScissor(texel.x, texel.y, kTileTexels, kTileTexels);
        glClear(GL_DEPTH_BUFFER_BIT);
        level.held[slot] = isLater ? kCleared : tile;
        if (isLater) continue;

        if (drawn % kTiles == 0) glFinish();  // After a cut, software GL would queue tens of megabytes.
        glViewport(texel.x, texel.y, kTileTexels, kTileTexels);

        const float size = level.TileSize();
        const Vec2 corner = Vec2(tile) * size;
        const auto isOnTile = [&](const Bounds& box) {
            return Overlap(FootprintOf(box), {corner.x, corner.y, size, size});
        };
        std::vector<Draw> draws;
        scenery.CollectCasters(isOnTile, toSun, level.smallestCaster, stream, draws);
        DrawCasters(draws, Projection(corner, size));
        stream.Rewind();
    }
}

void Shadows::ClearMap() const {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Takes at most 64 tiles. A slot that is already stashed needs no more room, so movers close
// together share tiles. When room runs out, the tiles copied so far stay listed and are simply put
// back next frame.
bool Shadows::StashTiles(const Rect& area) {
    bool fits = true;
    ForEachBetween(fine.TileAt(Low(area)), fine.TileAt(High(area)), [&](glm::ivec2 tile) {
        const int slot = SlotOf(tile);
        if (std::ranges::count(stashedSlots, slot) > 0) return;
        fits = stashedSlots.size() < kStashRows * kTiles && fits;
        if (!fits) return;
        CopyTile(map.framebuffer, slot, stash.framebuffer, static_cast<int>(stashedSlots.size()));
        stashedSlots.push_back(slot);
    });
    return fits;
}

void Shadows::RestoreTiles() {
    for (int place = 0; place < std::ssize(stashedSlots); ++place) {
        CopyTile(stash.framebuffer, place, map.framebuffer, stashedSlots[place]);
    }
    stashedSlots.clear();
}

bool Shadows::IsCaster(const Mover& mover, const View& view) const {
    const Visibility& look = mover.visibility;
    if (!look.castsShadow || look.radius < kSmallestMover || !view.HasLayer(look.layer)) return false;
    if (view.DistanceTo(mover.bounds) > Graphics().shadowDistance || !view.IsInDetailRange(look))
        return false;

    // It may be out of sight and its shadow not.
    Bounds withShadow = mover.bounds;
    // Stretches the box along the sun ray until it has dropped by twice the radius: with slant.x =
    // 2 and radius 1.5, by 6 towards -x and 3 down.
    const Vec3 fall = Vec3(-slant.x, -1, -slant.y) * (look.radius * 2);
    withShadow.Include(mover.bounds.min + fall);
    withShadow.Include(mover.bounds.max + fall);
    // What reached around the map's edge would fall on the wrong side of the view.
    const Rect area = FootprintOf(mover.bounds);
    // The limit is 176 - 71.5 = 104.5 from the focus. Anything beyond would wrap around to within
    // 71.5 on the other side, where the map is in use.
    const Vec2 reach = glm::max(High(area) - fine.focus, fine.focus - Low(area));
    return view.frustum.Touches(withShadow) && std::max(reach.x, reach.y) <= kFineSpan * (1 - kReach);
}

void Shadows::FindCasters(const View& view, std::vector<Mover>& movers) {
    // All tiles are put aside before anything is drawn, as each copy waits for the draws before it.
    casters.clear();
    // IsCaster() goes first so that movers without a shadow take no stash room. Earlier movers
    // have first claim on it; one that does not fit casts nothing this frame.
    for (Mover& mover : movers) {
        if (IsCaster(mover, view) && StashTiles(FootprintOf(mover.bounds))) casters.push_back(&mover);
    }
}

void Shadows::DrawCasters(const std::vector<Draw>& draws, const Mat4& projection) const {
    for (const Draw& draw : draws) {
        const Material& material = *draw.material;
        // A cutout without a picture has no alpha to test and is drawn solid.
        const bool hasHoles = material.blend == Blend::Cutout && material.texture;
        const Program& program = hasHoles ? cutout : solid;
        glUseProgram(program.name);
        // Draws without a matrix have their vertices in world space already.
        const Mat4 matrix = draw.matrix ? projection * *draw.matrix : projection;
        glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &matrix[0][0]);
        if (hasHoles) {
            GpuTexture::Bind(*material.texture, 0);
            const Vec2 offset = material.uvOffset + draw.uvOffset;
            glUniform4f(program.uvTransform, material.uvScale.x, material.uvScale.y, offset.x, offset.y);
        }
        draw.Submit();
    }
}

}  // namespace kerb::gl
