#pragma once

#include "platform/render/gl/context.h"
#include "platform/render/gl/view.h"

namespace kerb::gl {

/// The scene's light in one frame, with night and weather worked in.
/// Light is linear: it adds up, and its square root multiplies a painter's colour.
struct Daylight {
    Vec3 toSun = kUp;
    Vec3 sun = kZero;
    float shadowStrength = 0;
    Vec3 ambientSky = kZero;
    Vec3 ambientGround = kZero;
    float night = 0;

    // As they show on the screen
    Vec3 zenith = kZero;
    Vec3 horizon = kZero;
    Vec3 cloudLit = kZero;
    Vec3 cloudShade = kZero;
    Vec3 glare = kZero;
    float cloudCover = 0;

    static Daylight OfScene();
    /// By night lamps are worked out for each pixel, and windows glow. By day lamps light only movers.
    bool IsNight() const { return night > 0.02f; }
    /// What multiplies the colour of smoke and rain.
    Color OnParticles() const;
};

/// A lamp as the shaders read it.
struct ShaderLamp {
    Vec4 position;   ///< w: 1 / range²
    Vec4 direction;  ///< dot(direction, (ray, 1)) rises from 0 at the cone's edge
    Vec4 color;
};

inline constexpr size_t kMostLamps = 4;

/// The lamps that matter most to a view. By night static ones are left to the LampMap.
std::vector<ShaderLamp> NearestLamps(const View& view, const Daylight& daylight);

/// The pools of light of all static lamps, seen from above. Alpha holds the height they reach up to.
class LampMap {
public:
    static constexpr float kLowest = -20;  ///< the heights that alpha spans
    static constexpr float kHighest = 108;
    static constexpr float kBrightest = 2;  ///< the light that a full channel stands for

    /// Paints it anew if a lamp has changed.
    void Update(const Daylight& daylight);
    uint32_t Texture() const { return texture; }
    /// uv = xz × (x, y) + (z, w).
    Vec4 Transform() const { return transform; }

private:
    struct Pool {
        Vec2 center;
        float radius;
        float height;
        Vec3 light;
        bool operator==(const Pool&) const = default;
    };

    static std::vector<Pool> PoolsOfScene();
    void Paint(const Pool& pool, Bitmap& bitmap) const;

    std::vector<Pool> pools;
    Name texture;
    Vec4 transform{0};
};

}  // namespace kerb::gl
