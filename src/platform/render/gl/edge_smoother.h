#pragma once

#include "platform/render/gl/surface.h"

namespace kerb::gl {

/// Smooths the edges of a finished picture (FXAA), where several samples a pixel would cost too much.
class EdgeSmoother {
public:
    /// How many pixels away from a pixel its smoothing looks.
    static constexpr int kReach = 3;

    EdgeSmoother();

    /// Both have the same size. What lies in `hidden` is left as it was.
    void Draw(const Surface& picture, const Surface& smoothed, std::span<const PixelArea> hidden = {}) const;
    /// The same, pixel for pixel, for when the edges are left as they are. A blit would do, but software GL
    /// builds a blit's code into a window of another pixel format at its first use, and that brings its
    /// compiler back in whatever frame the graphics quality stops smoothing.
    void Copy(const Surface& picture, const Surface& copy) const;

private:
    void DrawWith(uint32_t shader, const Surface& picture, const Surface& target,
                  std::span<const PixelArea> hidden = {}) const;

    Name program;
    Name copyProgram;
};

}  // namespace kerb::gl
