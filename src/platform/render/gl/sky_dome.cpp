/*
 * Draws the sky behind a finished picture and paints the noise texture that goes with it. The
 * constructor builds a day and a night program from the same source and paints the noise once on
 * the CPU. Draw() turns the camera into a matrix of sight rays, uses it to find the rows that can
 * show sky, picks a program by how dark it is, and fills just those rows.
 */
#include "platform/render/gl/sky_dome.h"

#include <epoxy/gl.h>

#include <optional>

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
    // The mask wraps coordinates, negative ones included, so neighbours can be read across the
    // edge. It needs kSide to be a power of two.
    float At(int x, int y) const { return heights[(y & (kSide - 1)) * kSide + (x & (kSide - 1))]; }

    /// Smooth hills, `count` to a side.
    void AddHills(Dice& dice, int count, float height) {
        std::vector<float> knots(static_cast<size_t>(count) * count);
        for (float& knot : knots) knot = dice.Range(-height, height);
        // Wraps as well, so `count` must be a power of two. With 4 to a side, the last column
        // blends knot 3 into knot 0, and the texture repeats without a seam.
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
    // A fixed seed gives the same sky on each run. The order of the AddHills() calls is part of
    // that, as they draw from the same dice.
    Dice dice(11);
    Field clouds;
    Field billows;
    const std::pair<int, float> cloudOctaves[] = {{4, 0.14f},   {8, 0.27f},  {16, 0.15f},
                                                  {32, 0.075f}, {64, 0.04f}, {128, 0.02f}};
    for (const auto& [count, height] : cloudOctaves) clouds.AddHills(dice, count, height);
    // Height falls as the count rises, 5/16, 5/32, 5/64, so each layer is about as steep as the
    // others.
    for (const int count : {16, 32, 64}) billows.AddHills(dice, count, 5.0f / count);

    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float here = billows.At(x, y);
            // The steps (2, 1) and (-1, 2) are equally long and at right angles, so these are
            // slopes along two perpendicular directions. Level ground is stored as 0.5.
            const Vec2 slope = Vec2(billows.At(x + 2, y + 1) - here, billows.At(x - 1, y + 2) - here) * 3.5f;
            bitmap.At(x, y) = ToPixel({0.5f + clouds.At(x, y), 0.6f + here, 0.5f + slope.x, 0.5f + slope.y});
        }
    }
    return bitmap;
}

/// The rows of `area`, from the lowest to past the highest, where some of the sky lies above the horizon: a
/// sight through the screen at (x, y), from -1 to 1, rises by `rays` (x, y, 1).y. None if it all lies below.
std::optional<glm::ivec2> RowsAboveHorizon(const glm::mat3& rays, glm::ivec4 area) {
    const float rise = std::abs(rays[0].y) + rays[2].y;  // at the side of the row that lies highest
    const float upward = rays[1].y;
    Vec2 rows(-1, 1);
    // Solves rise + upward × y > 0. With a rise of -0.25 and upward 0.5, sky begins at y = 0.5; in
    // an area 400 high that is row 300, or 299 with the margin. A negative `upward` means the
    // camera is upside down, and the upper limit moves instead.
    if (upward > 0) rows.x = std::max(rows.x, -rise / upward);
    if (upward < 0) rows.y = std::min(rows.y, -rise / upward);
    if (upward == 0 && rise <= 0) return std::nullopt;
    if (rows.x >= rows.y) return std::nullopt;
    // A row of margin each way, for where the pixels' centres lie.
    const float height = static_cast<float>(area.w);
    const int low = std::max(0, static_cast<int>(std::floor((rows.x + 1) / 2 * height)) - 1);
    const int high = std::min(area.w, static_cast<int>(std::ceil((rows.y + 1) / 2 * height)) + 1);
    if (low >= high) return std::nullopt;
    return glm::ivec2(area.y + low, area.y + high);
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

void SkyDome::Draw(const View& view, const Daylight& daylight, glm::ivec4 area) const {
    const float halfHeight = std::tan(Radians(view.camera.fieldOfView / 2));
    // A mirrored camera gets a negative width, which flips the rays from side to side along with
    // the picture.
    const float halfWidth = halfHeight * view.camera.Aspect() * (view.camera.isMirrored ? -1 : 1);
    const glm::mat3 rays(view.right * halfWidth, view.up * halfHeight, view.forward);
    // On software GL each pixel that the sky covers costs its depth test, hidden or not.
    const std::optional<glm::ivec2> rows = RowsAboveHorizon(rays, area);
    if (!rows) return;
    // Stars start once night passes 0.6, and the costlier program is used only from there.
    const float stars = SmoothStep(0.6f, 1, daylight.night);
    const uint32_t program = stars > 0 ? programs.night : programs.day;
    // A uniform that the chosen program lacks yields location -1, which GL ignores, so both
    // programs can be fed alike.
    const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    glUniformMatrix3fv(uniform("uRays"), 1, GL_FALSE, &rays[0][0]);
    glUniform3fv(uniform("uCloudLit"), 1, &daylight.cloudLit.x);
    glUniform3fv(uniform("uCloudShade"), 1, &daylight.cloudShade.x);
    glUniform3fv(uniform("uGlare"), 1, &daylight.glare.x);
    glUniform1f(uniform("uCloudCover"), daylight.cloudCover);
    glUniform1f(uniform("uStars"), stars);
    // Blending, polygon offset and depth writes are left off for the caller; only the scissor is
    // put back.
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    GLboolean wasScissored = GL_FALSE;
    glGetBooleanv(GL_SCISSOR_TEST, &wasScissored);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, rows->x, area.z, rows->y - rows->x);
    DrawFullScreen();
    // A scissor that was on comes back as `area`, not as whatever box the caller had set.
    if (wasScissored) {
        glScissor(area.x, area.y, area.z, area.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace kerb::gl
