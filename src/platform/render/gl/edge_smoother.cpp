#include "platform/render/gl/edge_smoother.h"

#include <epoxy/gl.h>

namespace kerb::gl {
namespace {

// The four corners of a pixel give the direction of the edge through it, and two more samples blur along
// that. Where there is no edge both fall on the pixel itself.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uPicture;
uniform vec2 uPixel;
in vec2 vScreen;
out vec4 oColor;

float Brightness(float x, float y) {
    vec3 color = texture(uPicture, vScreen + vec2(x, y) * uPixel).rgb;
    return color.g * 0.65 + color.r * 0.35;
}

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float strength = max(size.x, size.y);
    float reach = min(0.42 * strength / (min(size.x, size.y) + 0.004), 1.5) * clamp(strength * 14.0 - 0.7, 0.0, 1.0);
    vec2 offset = along * (reach / (strength + 0.0001)) * uPixel;
    oColor = vec4(0.5 * (texture(uPicture, vScreen + offset).rgb + texture(uPicture, vScreen - offset).rgb), 1.0);
})";

}  // namespace

EdgeSmoother::EdgeSmoother() : program(LinkProgram(kFullScreenVertexShader, kFragmentShader)) {}

void EdgeSmoother::Draw(const Surface& picture, const Surface& screen) const {
    screen.Bind();
    glUseProgram(program);
    const Vec2 pixel = 1.0f / Vec2(picture.Size());
    glUniform2f(glGetUniformLocation(program, "uPixel"), pixel.x, pixel.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.ColorTexture());
    DrawFullScreen();
}

}  // namespace kerb::gl
