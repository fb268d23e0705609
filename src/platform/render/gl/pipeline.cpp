#include "platform/render/gl/pipeline.h"

#include <epoxy/gl.h>

#include <utility>

#include "platform/render/environment.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/screen.h"
#include "platform/render/stage.h"
#include "platform/time/clock.h"

namespace kerb::gl {
namespace {

Pipeline* current = nullptr;

bool WantsShadows(const Camera& camera) { return camera.showsShadows && !camera.isOrthographic; }

/// The camera that shadows are centred on: the last to fill the screen, or else any.
const Camera* ViewerAmong(const std::vector<const Camera*>& cameras) {
    const Camera* viewer = nullptr;
    for (const Camera* camera : cameras) {
        if (!WantsShadows(*camera)) continue;
        if (!viewer || camera->HidesTheScreen() || (viewer->target && !camera->target)) viewer = camera;
    }
    return viewer;
}

/// Those that draw on the screen, less those that a later one hides.
std::vector<const Camera*> OnScreen(const std::vector<const Camera*>& cameras) {
    std::vector<const Camera*> seen;
    for (const Camera* camera : cameras) {
        if (camera->HidesTheScreen()) seen.clear();
        if (!camera->target) seen.push_back(camera);
    }
    return seen;
}

glm::ivec2 PictureSize() {
    const int limit = Screen::ResolutionLimit();
    const int rows = limit > 0 ? std::min(limit, Screen::Height()) : Screen::Height();
    return {std::max(Screen::Width() * rows / Screen::Height(), 1), rows};
}

}  // namespace

Pipeline::Pipeline(bool drawsOffscreen) : isOffscreen(drawsOffscreen) { current = this; }
Pipeline::~Pipeline() { current = nullptr; }
Pipeline* Pipeline::Current() { return current; }

void Pipeline::DrawFrame(const std::function<void()>& drawInterface,
                         const std::function<void()>& beforeDrawing) {
    // All that the frame can do before it calls on the driver comes first: the interface, so that the scene
    // is not drawn where it is hidden, and what moves and what the screen's cameras see.
    flat.Begin(Output());
    if (drawInterface) Guarded("drawing the interface", drawInterface);
    std::vector<const Camera*> cameras(TheStage().cameras.begin(), TheStage().cameras.end());
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    const std::vector<const Camera*> onScreen = OnScreen(cameras);
    scene.Gather();
    for (const Camera* camera : onScreen) scene.Foresee(*camera, PictureSize());
    if (beforeDrawing) beforeDrawing();

    if (!cameras.empty()) scene.Prepare(ViewerAmong(cameras), Time::FrameCount() == lastFrame + 1);
    // The driver's threads clear the picture while this one hands over the shadows of what moves. Before,
    // the copies of shadow tiles would wait for the clear.
    if (!onScreen.empty() && onScreen.front()->HidesTheScreen())
        scene.BeginCamera(*onScreen.front(), Picture());
    scene.CastMoverShadows();
    DrawTargets(cameras);
    const int hiddenPixels = DrawScreen(onScreen);

    flat.End();
    if (picture.Size() == PictureSize()) scene.WarmUp(picture);
    GpuTexture::PaintOneAhead();
    lastCost = TakeCost();
    lastCost.hiddenPixels = hiddenPixels;
    lastFrame = Time::FrameCount();
}

void Pipeline::DrawInto(const Texture& target, const Camera& camera) {
    scene.Gather();
    scene.Prepare(nullptr, false);
    // Halving a picture of twice the size smooths its edges.
    const Surface& surface = GpuTexture::SurfaceOf(target);
    const Surface large(surface.Size() * 2, Depth::Buffer);
    scene.DrawCamera(camera, large);
    large.CopyTo(surface);
}

const Surface& Pipeline::Picture() {
    const int samples = Graphics().hasSmoothEdges ? gl::Current().samples : 1;
    if (picture.Size() != PictureSize() || picture.Samples() != samples) {
        picture = Surface(PictureSize(), Depth::Buffer, samples);
    }
    return picture;
}

const Surface& Pipeline::Output() {
    const glm::ivec2 size(Screen::Width(), Screen::Height());
    if (output.Size() != size) output = isOffscreen ? Surface(size, Depth::None) : Surface::OfWindow(size);
    return output;
}

void Pipeline::DrawTargets(const std::vector<const Camera*>& cameras) {
    const bool followsLastFrame = Time::FrameCount() == lastFrame + 1;
    int64_t turn = Time::FrameCount();  // Cameras that skip frames take different ones.
    for (const Camera* camera : cameras) {
        if (!camera->target) continue;
        const bool maySkip =
            camera->frameInterval > 1 && followsLastFrame && GpuTexture::FindSurface(*camera->target);
        if (maySkip && turn++ % camera->frameInterval != 0) continue;
        scene.DrawCamera(*camera, GpuTexture::SurfaceOf(*camera->target));
    }
}

int Pipeline::DrawScreen(const std::vector<const Camera*>& seen) {
    if (seen.empty()) {
        Output().Clear(kBlack);
        return 0;
    }

    Picture();
    const std::vector<PixelArea> hidden = HiddenPixels();
    if (!seen.front()->HidesTheScreen()) picture.Clear(kBlack);
    for (const Camera* camera : seen) scene.DrawCamera(*camera, picture, hidden);
    ShowPicture(hidden);
    glFlush();  // Software GL gets on with this while the interface's new pictures are painted.

    int shown = 0;
    for (const PixelArea& area : AreasAround(picture.Size(), hidden)) shown += area.z * area.w;
    return picture.Size().x * picture.Size().y - shown;
}

std::vector<PixelArea> Pipeline::HiddenPixels() {
    if (!Graphics().leavesOutHidden) return {};
    // A picture smaller than the screen is stretched over it, and each pixel then blends its neighbours too.
    const Vec2 scale = Vec2(picture.Size()) / Vec2(Output().Size());
    const int margin = EdgeSmoother::kReach + (picture.Size() == Output().Size() ? 1 : 2);
    std::vector<PixelArea> hidden;
    for (const Rect& covered : flat.Covered()) {
        const glm::ivec2 low = glm::ivec2(glm::ceil(Vec2(covered.x, covered.y) * scale)) + margin;
        const glm::ivec2 high =
            glm::ivec2(glm::floor((Vec2(covered.x, covered.y) + covered.Size()) * scale)) - margin;
        if (high.x > low.x && high.y > low.y) hidden.emplace_back(low, high - low);
    }
    return hidden;
}

void Pipeline::ShowPicture(std::span<const PixelArea> hidden) {
    const bool isOnePixelEach = picture.Samples() == 1 && picture.Size() == Output().Size();
    if (isOnePixelEach) {
        // The copy's code is built in the first frame, which builds the rest: the compiler is in anyway.
        if (!Graphics().hasSmoothEdges || !std::exchange(hasCopied, true)) smoother.Copy(picture, Output());
        if (Graphics().hasSmoothEdges) smoother.Draw(picture, Output(), hidden);
        return;
    }
    if (!Graphics().hasSmoothEdges) return picture.CopyTo(Output());

    if (smoothed.Size() != picture.Size()) smoothed = Surface(picture.Size(), Depth::None);
    if (picture.Samples() > 1) {
        picture.CopyTo(smoothed);
    } else {
        smoother.Draw(picture, smoothed, hidden);
    }
    smoothed.CopyTo(Output());
}

}  // namespace kerb::gl
