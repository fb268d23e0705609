/*
 * Draws one surface's picture into another through a full-screen shader, which either blends
 * pixels across the edges it finds or copies them as they are. Draw() and Copy() both go through
 * DrawWith() and differ in the program and in whether hidden areas are skipped. The two surfaces
 * must not be the same, since GL does not define reading a texture while drawing into it.
 */
#include "platform/render/gl/edge_smoother.h"

#include <epoxy/gl.h>

namespace kerb::gl {
namespace {

// Finds the neighbour across the strongest edge, follows that edge both ways to where it steps to the next
// row, and blends in as much of the neighbour as a straight line between the steps would cover. All samples
// are unfiltered: on software GL four of those cost less than one that is filtered. The pixel and its four
// neighbours are read at fixed offsets, which costs less than offsets that differ from pixel to pixel.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uPicture;
uniform vec2 uPixel;
in vec2 vScreen;
out vec4 oColor;

float Brightness(vec3 color) { return color.g + color.r * 0.5; }
vec3 At(vec2 offset) { return texture(uPicture, vScreen + offset).rgb; }
#define BESIDE(x, y) textureOffset(uPicture, vScreen, ivec2(x, y)).rgb

// x: the distance to the end of the edge; y: 1 if it ends by stepping into this pixel's row.
// Two looks each way. A third, four pixels out, cost 3 % of a ride's frame, and without it one pixel in a
// thousand changes by more than a tenth.
vec2 Follow(vec2 along, vec2 across, float next, float sum, float perContrast) {
    vec2 change = vec2(next + Brightness(At(along + across)),
                       Brightness(At(along * 3.0)) + Brightness(At(along * 3.0 + across)));
    change = (change - sum) * perContrast;
    vec2 end = abs(change.y) > 0.5 ? vec2(2.0, change.y) : vec2(5.0, 0.0);
    return abs(change.x) > 0.5 ? vec2(0.5, change.x) : end;
}

void main() {
    vec2 right = vec2(uPixel.x, 0.0);
    vec2 up = vec2(0.0, uPixel.y);
    vec3 color = At(vec2(0.0));
    float here = Brightness(color);
    vec3 toRight = BESIDE(1, 0);
    vec3 toLeft = BESIDE(-1, 0);
    vec3 toUp = BESIDE(0, 1);
    vec3 toDown = BESIDE(0, -1);
    vec4 around = vec4(Brightness(toRight), Brightness(toLeft), Brightness(toUp), Brightness(toDown));
    vec4 contrasts = abs(around - here);

    bool isLevel = contrasts.z + contrasts.w >= contrasts.x + contrasts.y;
    around = isLevel ? around : around.zwxy;
    bool isAhead = abs(around.z - here) >= abs(around.w - here);
    vec2 along = isLevel ? right : up;
    vec2 across = (isLevel ? up : right) * (isAhead ? 1.0 : -1.0);
    float there = isAhead ? around.z : around.w;
    float contrast = abs(there - here);

    float perContrast = 1.0 / (there - here + 0.0001);
    vec2 one = Follow(along, across, around.x, here + there, perContrast);
    vec2 other = Follow(-along, across, around.y, here + there, perContrast);
    vec2 nearer = one.x < other.x ? one : other;
    float covered = nearer.y > 0.0 ? 0.5 - nearer.x / (one.x + other.x) : 0.0;
    // Slanting edges and lone pixels have no run to follow.
    float lone = min(abs(dot(around, vec4(0.25)) - here) / (contrast + 0.0001), 1.0);
    float blend = max(covered, min(lone * lone, 0.4)) * clamp(contrast * 16.0 - 0.7, 0.0, 1.0);
    vec3 beyond = isLevel ? (isAhead ? toUp : toDown) : (isAhead ? toRight : toLeft);
    oColor = vec4(mix(color, beyond, blend), 1.0);
})";

constexpr const char* kCopyShader = R"(
uniform sampler2D uPicture;
in vec2 vScreen;
out vec4 oColor;
void main() { oColor = vec4(texture(uPicture, vScreen).rgb, 1.0); })";

}  // namespace

// Both programs are linked up front, so going from smoothing to copying later links nothing.
// Either link may throw.
EdgeSmoother::EdgeSmoother()
    : program(LinkProgram(kFullScreenVertexShader, kFragmentShader)),
      copyProgram(LinkProgram(kFullScreenVertexShader, kCopyShader)) {}

void EdgeSmoother::Draw(const Surface& picture, const Surface& smoothed,
                        std::span<const PixelArea> hidden) const {
    DrawWith(program, picture, smoothed, hidden);
}

void EdgeSmoother::Copy(const Surface& picture, const Surface& copy) const {
    DrawWith(copyProgram, picture, copy);
}

void EdgeSmoother::DrawWith(uint32_t shader, const Surface& picture, const Surface& target,
                            std::span<const PixelArea> hidden) const {
    target.Bind();
    glUseProgram(shader);
    const Vec2 pixel = 1.0f / Vec2(picture.Size());
    // The size of one texel in texture coordinates: 1/800 across for a picture 800 wide. The copy
    // shader has no such uniform; its location is then -1, which GL ignores.
    glUniform2f(glGetUniformLocation(shader, "uPixel"), pixel.x, pixel.y);
    // The shaders' sampler is never set, and a sampler uniform starts at unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.ColorTexture());
    // This changes the texture itself and stays after the draw. The edge search counts on whole,
    // unblended texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (hidden.empty()) return DrawFullScreen();
    glEnable(GL_SCISSOR_TEST);
    // Each area repeats the full-screen draw, cut down by the scissor to what is not hidden, and
    // each counts as a draw of its own. The area's z and w serve as width and height.
    for (const PixelArea& area : AreasAround(target.Size(), hidden)) {
        glScissor(area.x, area.y, area.z, area.w);
        DrawFullScreen();
    }
    // Left on, the scissor would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace kerb::gl
