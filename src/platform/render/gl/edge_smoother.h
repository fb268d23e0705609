#pragma once

#include "platform/render/gl/surface.h"

namespace kerb::gl {

/// Smooths the edges of a finished picture (FXAA), where several samples a pixel would cost too much.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Both have the same size.
    void Draw(const Surface& picture, const Surface& smoothed) const;

private:
    Name program;
};

}  // namespace kerb::gl
