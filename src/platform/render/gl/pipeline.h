#pragma once

#include "platform/render/gl/edge_smoother.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/scene_pass.h"

namespace kerb::gl {

/// The passes of a frame, in their order. The window owns it, as it lasts as long as the GL context.
class Pipeline {
public:
    explicit Pipeline(bool drawsOffscreen);
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline();

    /// Null without a window.
    static Pipeline* Current();

    /// `beforeDrawing` is called once all is gathered that can be without waiting for the driver.
    void DrawFrame(const std::function<void()>& drawInterface, const std::function<void()>& beforeDrawing);
    void DrawInto(const Texture& target, const Camera& camera);
    /// Where frames end up, at the screen's size.
    const Surface& Output();
    bool IsWarm() const { return scene.IsWarm(); }

    FlatPass flat;
    FrameCost lastCost;

private:
    void DrawTargets(const std::vector<const Camera*>& cameras);
    /// Draws the cameras that are seen on the screen, in their order; returns how many pixels of the picture
    /// it left out.
    int DrawScreen(const std::vector<const Camera*>& seen);
    /// Where the interface hides the picture wholly, less what smoothing the rest reads.
    std::vector<PixelArea> HiddenPixels();
    void ShowPicture(std::span<const PixelArea> hidden);
    /// The 3D picture, made anew at its size.
    const Surface& Picture();

    bool isOffscreen;
    int64_t lastFrame = -1;
    bool hasCopied = false;  ///< whether the picture was ever copied to the output unsmoothed
    ScenePass scene;
    EdgeSmoother smoother;
    Surface picture;   ///< the 3D picture before it is smoothed
    Surface smoothed;  ///< and after, where it cannot go straight to the output
    Surface output;
};

}  // namespace kerb::gl
