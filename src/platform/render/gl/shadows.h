#pragma once

#include <optional>

#include "platform/render/gl/movers.h"
#include "platform/render/gl/scenery.h"

namespace kerb::gl {

/// The sun's shadows, in one depth texture so that a pixel needs one look-up.
///
/// A point's place in the map is where its sun ray meets height 0, and the map holds the height of the first
/// thing on that ray. Its left half is a fine level around the camera and its right half a coarse one. Each
/// wraps around, and is cached in tiles: as the camera moves on, only the tiles that come into reach are
/// drawn. Movers are drawn over the fine level every frame, on tiles that are put aside first and back after.
class Shadows {
public:
    static constexpr int kTexels = 2048;  ///< a side of each level
    static constexpr int kTiles = 16;
    static constexpr float kFineSpan = 176;
    static constexpr float kCoarseSpan = 1024;
    /// How far from its focus a level is sure to be drawn, as a share of its span.
    static constexpr float kReach = 6.5f / kTiles;
    static constexpr float kTop = 400;  ///< the heights that the map can hold
    static constexpr float kBottom = -112;

    /// Brings the tiles up to date and puts aside those that the casters among `movers` will cover. A frame
    /// that follows the last one draws a few tiles, nearest first; any other draws all that it lacks. Its
    /// copies wait for all that the driver was given before.
    void Update(const View& view, Vec3 sunDirection, Scenery& scenery, std::vector<Mover>& movers,
                Stream& stream, bool followsLastFrame);
    /// Draws the casters that Update() found over their tiles; `movers` must not have changed since.
    void CastMovers(Stream& stream);

    uint32_t Texture() const { return map.texture; }
    /// How far a ray moves over the ground for each unit of height.
    Vec2 Slant() const { return slant; }
    Vec2 FineFocus() const { return fine.focus; }
    Vec2 CoarseFocus() const { return coarse.focus; }

private:
    static constexpr int kStashRows = 4;  ///< of tiles

    struct DepthMap {
        DepthMap(int width, int height);
        Name texture;
        Name framebuffer;
    };
    struct Level {
        float span;
        float smallestCaster;  ///< radius
        Vec2 focus{0, 0};
        /// For each slot of the texture, the tile of the world that it holds; none if its shadows are out of
        /// date.
        std::array<std::optional<glm::ivec2>, kTiles * kTiles> held{};

        float TileSize() const { return span / kTiles; }
        glm::ivec2 TileAt(Vec2 place) const { return glm::floor(place / TileSize()); }
        std::vector<glm::ivec2> TilesToDraw() const;
        void Forget(const Rect& area);
    };
    struct Program {
        explicit Program(bool isCutout);
        Name name;
        int matrix;
        int uvTransform;
    };

    Rect FootprintOf(const Bounds& box) const;
    Mat4 Projection(Vec2 corner, float span) const;
    /// Leaves nothing in the way of the sun, until the tiles are drawn.
    void ClearMap() const;
    /// Binds the map with the state that casters are drawn in.
    void BeginCasting() const;
    void DrawTiles(Level& level, Scenery& scenery, Stream& stream, size_t mostTiles);
    /// False if there is no more room for the tiles under `area`.
    bool StashTiles(const Rect& area);
    void RestoreTiles();
    bool IsCaster(const Mover& mover, const View& view) const;
    /// Puts aside the tiles under the casters among `movers`, and notes them for CastMovers().
    void FindCasters(const View& view, std::vector<Mover>& movers);
    void DrawCasters(const std::vector<Draw>& draws, const Mat4& projection) const;

    DepthMap map{kTexels * 2, kTexels};
    DepthMap stash{kTexels, kTexels / kTiles* kStashRows};
    Program solid{false};
    Program cutout{true};
    Level fine{.span = kFineSpan, .smallestCaster = 0.3f};
    Level coarse{.span = kCoarseSpan, .smallestCaster = 2.5f};
    std::vector<int> stashedSlots;
    std::vector<Mover*> casters;
    Vec3 toSun = kUp;
    Vec2 slant{0, 0};
};

}  // namespace kerb::gl
