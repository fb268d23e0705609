#pragma once

#include <memory>
#include <optional>

#include "platform/render/gl/shader_source.h"
#include "platform/render/gl/shadows.h"
#include "platform/render/gl/sky_dome.h"
#include "platform/render/gl/surface.h"
#include "platform/render/gl/surface_shader.h"
#include "platform/render/gl/warm_up.h"

namespace kerb::gl {

/// Draws the running scene through cameras.
class ScenePass {
public:
    /// Takes in the scene as it is now. It calls on the driver only to make what is new, so it may run while
    /// the driver is still drawing the frame before.
    void Gather();
    /// Looks ahead at what `camera` will see of the scenery on a surface of `size`, for DrawCamera(); as
    /// Gather(), which it follows, it does not wait for the driver.
    void Foresee(const Camera& camera, glm::ivec2 size);
    /// Makes ready the shadows that `viewer` sees, but for those of what moves; null leaves them as they are.
    /// Shadows that are new to a frame which follows the last one drawn may take a few frames to come in.
    void Prepare(const Camera* viewer, bool followsLastFrame);
    /// Clears the viewport of `camera` on `surface` now, where DrawCamera() would: the driver's threads clear
    /// it while this one is busy with what comes next.
    void BeginCamera(const Camera& camera, const Surface& surface);
    /// The shadows of what moves, once Prepare() has put aside the tiles that they fall on.
    void CastMoverShadows();
    /// Nothing is shaded in `hidden`, which something will cover.
    void DrawCamera(const Camera& camera, const Surface& surface, std::span<const PixelArea> hidden = {});
    /// Makes ready what is not in sight yet, for the surface of the last camera that filled the screen. Done
    /// once the frame's interface is drawn, whose own pictures are then painted before the scene's rest:
    /// painting takes several times a picture's memory, and that is best spent while the least is in use.
    void WarmUp(const Surface& surface);
    bool IsWarm() const { return warmUp.IsDone(); }

private:
    struct Foreseen {
        const Camera* camera;
        int rows;
        Scenery::Sight sight;
    };

    /// What Foresee() found for that view of so many rows, or else a look now.
    Scenery::Sight SightOf(const View& view, int rows);
    /// Those that lie in `ring` and are in sight of `view`.
    void AddMovers(const View& view, int ring, std::vector<Draw>& draws);
    ViewShading BindView(const View& view);
    Vec4 HazeOf(const Camera& camera) const;

    Stream stream;
    Scenery scenery;
    std::vector<Mover> movers;
    std::vector<Foreseen> foreseen;
    Occlusion occlusion;
    Daylight daylight;
    std::unique_ptr<Shadows> shadows;
    LampMap lampMap;
    SkyDome sky;
    SurfaceShader shader;
    gl::WarmUp warmUp;
    std::optional<ViewShading> screenShading;  ///< of the last camera that filled the screen
    const Camera* begun = nullptr;             ///< cleared by BeginCamera(), and not drawn yet
    const Surface* begunOn = nullptr;
    Name viewUniforms{Kind::Buffer};
};

}  // namespace kerb::gl
