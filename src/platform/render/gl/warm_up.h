#pragma once

#include "platform/render/gl/surface_shader.h"

namespace kerb::gl {

/// Compiles the shaders and paints the textures of what is not in sight yet, a little in each frame. A new
/// scene opens on a menu, where a slow frame does less harm than it would in the middle of a ride.
class WarmUp {
public:
    /// Looks through the scene, inactive objects and templates too, if it is a new one.
    void Plan();
    /// Call it within a camera's pass: the driver compiles for the state that it finds.
    void Continue(SurfaceShader& shader, ViewShading view, Stream& stream);
    bool IsDone() const { return jobs.empty(); }

private:
    struct Job {
        MaterialPtr material;
        bool isForNight;
    };

    std::vector<Job> jobs;  ///< the last comes first
    float plannedSceneStart = -1;
    bool hasScratch = false;  ///< memory that the last frame's warm-up has done with
};

}  // namespace kerb::gl
