#pragma once

#include "platform/render/gl/lighting.h"

namespace kerb::gl {

/// The sky with its clouds, sun and stars.
class SkyDome {
public:
    SkyDome();

    /// Fills what is still at the far clip above the horizon, in the viewport `area`, so it comes after
    /// everything solid. Below the horizon the sky has the horizon's colour: the backdrop is cleared to that.
    void Draw(const View& view, const Daylight& daylight, glm::ivec4 area) const;
    /// A repeating texture: cloud density, cloud shading, and two slopes for ripples on water.
    uint32_t Noise() const { return noise; }

private:
    /// Software GL works out the stars in every pixel, shining or not, so the day has a program without them.
    struct Programs {
        Name day;
        Name night;
    };

    Programs programs;
    Name noise;
};

}  // namespace kerb::gl
