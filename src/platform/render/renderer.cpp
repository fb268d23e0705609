/*
 * Passes drawing on to the current GL pipeline and adds what surrounds a frame: posing the
 * animators before it and saving requested screenshots after it. Warming up repeats whole frames
 * until the pipeline reports that it is warm. Calls that need a pipeline throw without one, while
 * finishing and letting go of the compiler then do nothing.
 */
#include "platform/render/renderer.h"

#include <epoxy/gl.h>

#include <chrono>
#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/pipeline.h"
#include "platform/render/screen.h"

namespace kerb {
namespace {

constexpr const char* kTexturedQuadShader = R"(
uniform sampler2D uTexture;
in vec2 vScreen;
out vec4 oColor;
void main() { oColor = texture(uTexture, vScreen * 4.0); })";

gl::Pipeline& OpenPipeline() {
    if (!gl::Pipeline::Current()) throw std::logic_error("nothing can be drawn without a window");
    return *gl::Pipeline::Current();
}

}  // namespace

void Renderer::DrawFrame(const std::function<void()>& drawInterface,
                         const std::function<void()>& beforeDrawing) {
    Animator::PoseAll();
    OpenPipeline().DrawFrame(drawInterface, beforeDrawing);
    // Taken after drawing, so a request made while the interface is drawn gets this same frame.
    for (const std::string& path : Screen::TakeScreenshotRequests()) SavePng(Capture(), path);
}

void Renderer::WarmUp(const std::function<void()>& drawInterface) {
    constexpr int kMostFrames = 300;  // With no camera on the whole screen it would never end.
    DrawFrame(drawInterface);
    // One frame has been drawn before the first check, so there are 301 at most.
    for (int frame = 0; frame < kMostFrames && !OpenPipeline().IsWarm(); ++frame) DrawFrame(drawInterface);
    Finish();
}

Bitmap Renderer::Capture() {
    Bitmap bitmap = OpenPipeline().Output().Read();
    // Blending can leave any alpha behind, which would make the saved picture see-through.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::Finish() {
    if (gl::Pipeline::Current()) glFinish();
}

FrameCost Renderer::LastFrameCost() { return OpenPipeline().lastCost; }

void Renderer::LetGoOfCompiler() {
    if (gl::Pipeline::Current()) gl::LetGoOfCompilerCode();
}

double Renderer::MeasureFloorMs() {
    using Clock = std::chrono::steady_clock;
    const gl::Surface& surface = OpenPipeline().Output();
    const gl::Name program = gl::LinkProgram(gl::kFullScreenVertexShader, kTexturedQuadShader);
    glActiveTexture(GL_TEXTURE0);
    // The shader's sampler is never set and so reads unit 0, which is why that unit is made active
    // before the texture is created.
    const gl::Name texture = gl::NewTexture(Bitmap(256, 256, kWhite), {});
    glUseProgram(program);
    glReleaseShaderCompiler();

    std::array<double, 61> times{};
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        surface.Clear(kBlack);
        gl::DrawFullScreen();
        // GL calls may return before the work is done; waiting here puts the drawing itself inside
        // the measured time.
        glFinish();
        time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    gl::TakeCost();
    std::ranges::sort(times);
    // Of 61 sorted times this is number 30 counting from 0, with 30 on either side, so a few slow
    // runs hardly move it.
    return times[times.size() / 2];
}

std::string Renderer::DeviceName() { return gl::Current().deviceName; }

}  // namespace kerb
