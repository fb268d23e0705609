#pragma once

#include "platform/render/gl/surface_shader.h"

namespace kerb::gl {

/// Compiles the shaders and paints the textures of what is not in sight yet, all in a scene's first frame.
/// Software GL builds a program's code for each new combination of state at its first draw, and a single
/// build or picture takes longer than a frame could spare: spread over the frames behind the menu, each made
/// a hitch.
class WarmUp {
public:
    /// Looks through the scene, inactive objects and templates too, if it is a new one, and paints every
    /// picture that it will draw with.
    void Plan();
    /// Does all that is left. Call it within a camera's pass: the driver compiles for the state it finds.
    void Continue(SurfaceShader& shader, ViewShading view, Stream& stream);
    bool IsDone() const { return jobs.empty(); }

private:
    /// The memory of all that compiling, painting and merging, and of the first frame's interface too: so it
    /// waits for the next frame.
    static void GiveBackScratch();
    /// Paints each picture that the jobs will draw with and that is not painted yet, several at once.
    void PaintPictures() const;

    struct Job {
        MaterialPtr material;
        bool isForNight;
    };

    std::vector<Job> jobs;  ///< the last comes first
    float plannedSceneStart = -1;
    bool hasScratch = false;  ///< memory that the last frame's warm-up has done with
};

}  // namespace kerb::gl
