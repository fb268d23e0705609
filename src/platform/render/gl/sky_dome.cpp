#include "platform/render/gl/sky_dome.h"

#include <epoxy/gl.h>

#include "platform/math/random.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/shader_source.h"
#include "platform/render/gl/surface_shader.h"

namespace kerb::gl {
namespace {

constexpr int kSide = 512;

/// Heights over a square that repeats.
class Field {
public:
    float At(int x, int y) const { return heights[(y & (kSide - 1)) * kSide + (x & (kSide - 1))]; }

    /// Smooth hills, `count` to a side.
    void AddHills(Dice& dice, int count, float height) {
        std::vector<float> knots(static_cast<size_t>(count) * count);
        for (float& knot : knots) knot = dice.Range(-height, height);
        const auto knot = [&](int x, int y) { return knots[(y & (count - 1)) * count + (x & (count - 1))]; };
        const int step = kSide / count;
        for (int y = 0; y < kSide; ++y) {
            const float down = SmoothStep(0, step, y % step);
            for (int x = 0; x < kSide; ++x) {
                const float across = SmoothStep(0, step, x % step);
                const int column = x / step;
                const int row = y / step;
                heights[y * kSide + x] +=
                    Lerp(Lerp(knot(column, row), knot(column + 1, row), across),
                         Lerp(knot(column, row + 1), knot(column + 1, row + 1), across), down);
            }
        }
    }

private:
    std::vector<float> heights = std::vector<float>(kSide * kSide);
};

Bitmap PaintNoise() {
    Dice dice(11);
    Field clouds;
    Field billows;
    const std::pair<int, float> cloudOctaves[] = {{4, 0.14f},   {8, 0.27f},  {16, 0.15f},
                                                  {32, 0.075f}, {64, 0.04f}, {128, 0.02f}};
    for (const auto& [count, height] : cloudOctaves) clouds.AddHills(dice, count, height);
    for (const int count : {16, 32, 64}) billows.AddHills(dice, count, 5.0f / count);

    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float here = billows.At(x, y);
            const Vec2 slope = Vec2(billows.At(x + 2, y + 1) - here, billows.At(x - 1, y + 2) - here) * 3.5f;
            bitmap.At(x, y) = ToPixel({0.5f + clouds.At(x, y), 0.6f + here, 0.5f + slope.x, 0.5f + slope.y});
        }
    }
    return bitmap;
}

}  // namespace

SkyDome::SkyDome()
    : programs{.day = LinkProgram(kFullScreenVertexShader, ViewPrelude() + kSkyFragmentShader),
               .night = LinkProgram(kFullScreenVertexShader,
                                    "#define STARS\n" + ViewPrelude() + kSkyFragmentShader)},
      noise(NewTexture(PaintNoise(), {})) {
    ConnectToView(programs.day);
    ConnectToView(programs.night);
}

void SkyDome::Draw(const View& view, const Daylight& daylight) const {
    const float halfHeight = std::tan(Radians(view.camera.fieldOfView / 2));
    const float halfWidth = halfHeight * view.camera.Aspect() * (view.camera.isMirrored ? -1 : 1);
    const glm::mat3 rays(view.right * halfWidth, view.up * halfHeight, view.forward);
    const float stars = SmoothStep(0.6f, 1, daylight.night);
    const uint32_t program = stars > 0 ? programs.night : programs.day;
    const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    glUniformMatrix3fv(uniform("uRays"), 1, GL_FALSE, &rays[0][0]);
    glUniform3fv(uniform("uCloudLit"), 1, &daylight.cloudLit.x);
    glUniform3fv(uniform("uCloudShade"), 1, &daylight.cloudShade.x);
    glUniform3fv(uniform("uGlare"), 1, &daylight.glare.x);
    glUniform1f(uniform("uCloudCover"), daylight.cloudCover);
    glUniform1f(uniform("uStars"), stars);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    DrawFullScreen();
}

}  // namespace kerb::gl
