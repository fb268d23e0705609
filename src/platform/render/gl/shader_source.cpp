/*
 * Holds the GLSL for surfaces, for depth alone and for the sky, and builds the prelude they lean
 * on. ViewPrelude() writes C++ constants as GLSL ones, followed by the View block and the light
 * and sky functions, so its text has to stand before any shader that uses them. Switches such as
 * NIGHT, SHADOWED or GLOSSY have to be defined ahead of a shader's text too. No string here has a
 * #version line, which GLSL wants before all else.
 */
#include "platform/render/gl/shader_source.h"

#include <fmt/core.h>

#include "platform/render/gl/shadows.h"

namespace kerb::gl {
namespace {

// The block holds only vec4, mat4 and structs of vec4, which std140 packs without gaps; a float or
// vec3 would shift what follows, and the buffer's writer must keep the same order. A lamp's
// position.w is one over its squared reach: 0.0004 ends the light at 50 units. Its direction.w is
// added to the cosine between beam and ray, which sets where the cone ends. The 0.01 avoids a
// division by zero at the lamp itself. SkyGradient() takes the fourth power, so at height 0.5 only
// a sixteenth of the horizon's colour is left.
constexpr const char* kViewBlock = R"(
struct Lamp { vec4 position; vec4 direction; vec4 color; };
layout(std140) uniform View {
    mat4 uViewProjection;
    vec4 uEye, uToSun, uSun, uAmbientMiddle, uAmbientUpward, uZenith, uHorizon, uHaze;
    vec4 uShadowFocus, uShadowSlant, uLampMapTransform;
    Lamp uLamps[int(MOST_LAMPS)];
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

vec3 SkyGradient(float height) {
    float low = 1.0 - Saturate(height);
    low *= low;
    return mix(uZenith.rgb, uHorizon.rgb, low * low);
}

vec3 LightOf(Lamp lamp, vec3 position, vec3 normal) {
    vec3 ray = position - lamp.position.xyz;
    float squared = dot(ray, ray) + 0.01;
    ray *= inversesqrt(squared);
    float reach = Saturate(1.0 - squared * lamp.position.w);
    float cone = Saturate(dot(lamp.direction, vec4(ray, 1.0)));
    // Wrapped around, or headlamps would hardly light the road that they graze.
    float facing = Saturate(0.55 - 0.6 * dot(ray, normal));
    return lamp.color.rgb * (reach * reach * cone * cone * facing);
}

vec3 LampLight(int first, int count, vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = first; i < count; ++i) light += LightOf(uLamps[i], position, normal);
    return light;
}
)";

}  // namespace

std::string ViewPrelude() {
    // All go out as floats with six decimals, so 8 becomes 8.000000 and is a valid float literal;
    // the block turns MOST_LAMPS back with int() for its array size. The list is built on each
    // call because MIP_BIAS depends on the current driver.
    const std::pair<const char*, float> constants[] = {
        {"MOST_LAMPS", kMostLamps},
        {"SHADOW_TEXELS", Shadows::kTexels},
        {"SHADOW_FINE_SPAN", Shadows::kFineSpan},
        {"SHADOW_COARSE_SPAN", Shadows::kCoarseSpan},
        {"SHADOW_REACH", Shadows::kReach},
        {"SHADOW_TOP", Shadows::kTop},
        {"SHADOW_BOTTOM", Shadows::kBottom},
        {"LAMP_LOWEST", LampMap::kLowest},
        {"LAMP_HIGHEST", LampMap::kHighest},
        {"LAMP_BRIGHTEST", LampMap::kBrightest},
        // Without anisotropic filtering a road would blur a few lengths ahead.
        {"MIP_BIAS", Current().anisotropy > 1 ? 0 : -0.8f},
    };
    // Hardware takes four shadow samples for a softer edge, software GL just one.
    std::string prelude = Current().isSoftware ? "" : "#define WIDE_SHADOW_FILTER\n";
    for (const auto& [name, value] : constants)
        prelude += fmt::format("const float {} = {:.6f};\n", name, value);
    // The constants go first, since the block already uses MOST_LAMPS.
    return prelude + kViewBlock;
}

// Ambient light is the middle value plus the upward one for a normal straight up, and minus it for
// one straight down. Lamps are summed at the vertices; under NIGHT the sum starts at 1, because
// the fragment shader adds lamp 0 itself and it would otherwise count twice. vWorld.w may be
// negative on faces turned from the sun, and is clamped only in the fragment shader.
const char* const kSurfaceVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform int uLampCount;
out vec4 vWorld;  // w: how squarely it faces the sun
out vec4 vColor;
out vec2 vUv;
out vec3 vAmbient;
out vec3 vNormal;
invariant gl_Position;  // as kDepthVertexShader has it, to the last bit

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = normalize(uNormalMatrix * aNormal);
    vWorld = vec4(world.xyz, dot(vNormal, uToSun.xyz));
    vColor = aColor * uColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    // A little more from the sun's side of the sky, which keeps corners readable in the shade.
    vAmbient = (uAmbientMiddle.rgb + uAmbientUpward.rgb * vNormal.y) * (1.0 + 0.3 * dot(vNormal.xz, uToSun.xz));
#ifdef NIGHT
    vAmbient += LampLight(1, uLampCount, world.xyz, vNormal);  // The nearest is left to the pixels.
#else
    vAmbient += LampLight(0, uLampCount, world.xyz, vNormal);
#endif
})";

// Keep both multiplications in the order used by kSurfaceVertexShader. Multiplying the matrices
// first would round differently, and `invariant` promises equal results only for equal
// expressions.
const char* const kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
invariant gl_Position;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
})";

// Depth is written without any help from the shader. Nothing is discarded here, so holes in a
// CUTOUT texture would count as solid.
const char* const kDepthFragmentShader = R"(
void main() {}
)";

const char* const kSurfaceFragmentShader = R"(
uniform sampler2D uTextures[6];
uniform sampler2D uNightTexture, uLampMap, uNoise;
uniform sampler2DShadow uShadowMap;
uniform vec4 uLayerTransforms[6];
uniform vec4 uLayerColors[6];
uniform vec3 uEmission, uNightEmission;
uniform float uGloss, uTintMask, uShadowBias, uLeastAlpha;
uniform vec2 uHazeUse;  // how much haze it takes, and how much of that has colour
in vec4 vWorld;
in vec4 vColor;
in vec2 vUv;
in vec3 vAmbient;
in vec3 vNormal;
out vec4 oColor;

#define LAYER(n) { \
    vec4 layer = uLayerColors[n] * texture(uTextures[n], vUv * uLayerTransforms[n].xy + uLayerTransforms[n].zw, MIP_BIAS); \
    texel.rgb = mix(texel.rgb, layer.rgb, layer.a); }

vec4 Texel() {
    vec4 texel = vec4(1.0);
#if defined(LAYERED)
    LAYER(0) LAYER(1) LAYER(2) LAYER(3) LAYER(4) LAYER(5)
#elif defined(TEXTURED)
    texel = texture(uTextures[0], vUv, MIP_BIAS);
#endif
    return texel;
}

float Sunshine() {
#ifdef SHADOWED
    vec2 place = vWorld.xz - uShadowSlant.xy * vWorld.y;
    vec4 gap = abs(place.xyxy - uShadowFocus);
    bool isFine = max(gap.x, gap.y) < SHADOW_FINE_SPAN * SHADOW_REACH;
    vec2 uv = fract(place * (isFine ? 1.0 / SHADOW_FINE_SPAN : 1.0 / SHADOW_COARSE_SPAN));
    uv.x = clamp(uv.x, 0.5 / SHADOW_TEXELS, 1.0 - 0.5 / SHADOW_TEXELS) * 0.5 + (isFine ? 0.0 : 0.5);
    vec3 at = vec3(uv, (SHADOW_TOP - vWorld.y - (isFine ? uShadowBias : 0.5)) / (SHADOW_TOP - SHADOW_BOTTOM));
#ifdef WIDE_SHADOW_FILTER
    vec3 step = vec3(0.25, 0.5, 0.0) / SHADOW_TEXELS;
    float lit = 0.25 * (texture(uShadowMap, at + step) + texture(uShadowMap, at - step) +
                        texture(uShadowMap, at + step * vec3(1, -1, 0)) + texture(uShadowMap, at - step * vec3(1, -1, 0)));
#else
    float lit = texture(uShadowMap, at);
#endif
    float fade = Saturate((SHADOW_COARSE_SPAN * SHADOW_REACH - max(gap.z, gap.w)) / 60.0);
    return 1.0 - (1.0 - lit) * fade * uToSun.w;
#else
    return 1.0;
#endif
}

vec3 Normal() {
#ifdef WATER
    vec2 slope = texture(uNoise, vWorld.xz / 90.0 + uEye.w * vec2(0.010, 0.004)).zw +
                 texture(uNoise, vWorld.zx / 37.0 - uEye.w * vec2(0.007, 0.016)).wz - 1.0;
    return normalize(vec3(slope.x, 1.6, slope.y));
#else
    return normalize(vNormal);
#endif
}

vec3 NightLight() {
#ifdef NIGHT
    vec4 pool = texture(uLampMap, vWorld.xz * uLampMapTransform.xy + uLampMapTransform.zw);
    float below = Saturate((mix(LAMP_LOWEST, LAMP_HIGHEST, pool.a) - vWorld.y) * 0.2 + 0.5);
    return pool.rgb * pool.rgb * (LAMP_BRIGHTEST * below * (0.7 + 0.3 * vNormal.y))
         + LightOf(uLamps[0], vWorld.xyz, vNormal);  // Black if there is none. A loop here costs a sixth of the frame.
#else
    return vec3(0.0);
#endif
}

// Mirrors the sky above the horizon and a dim street below it, more at a glancing angle, and the sun as a glint.
vec4 AddGloss(vec4 color, float gloss, vec3 sight, float sunshine) {
    vec3 normal = Normal();
    float facing = dot(sight, normal);
    vec3 mirrored = sight - 2.0 * facing * normal;
#ifdef WATER
    mirrored.y = abs(mirrored.y) + 0.08;
#endif
    vec3 seen = SkyGradient(mirrored.y) * mix(0.42, 1.0, Saturate(mirrored.y * 7.0 + 0.6));
    float glancing = 1.0 - abs(facing);
    float amount = gloss * (0.24 * gloss + 0.55 * glancing * glancing * glancing);
    float glint = Saturate(dot(mirrored, uToSun.xyz) * 14.0 - 13.0);
    glint *= glint;
    glint *= glint * gloss * sunshine;
    return vec4(mix(color.rgb, seen, amount) + uSun.rgb * glint, mix(color.a, 1.0, Saturate(amount + glint) * Saturate(color.a * 8.0)));
}

float Haze(float away) {
    vec2 depth = clamp(away * uHaze.xz + uHaze.yw, 0.0, 1.0);
    return max(depth.x * (2.0 - depth.x), depth.y * depth.y) * uHazeUse.x;
}

void main() {
    vec3 night = NightLight();  // Taken first, while little else is held, it costs software GL less.
    vec4 texel = Texel();
    vec4 color = texel * vColor;
    float gloss = uGloss;
#ifdef MASKED
    float glass = Saturate(2.0 - 2.0 * texel.a);
    gloss *= glass;
    color = vec4(mix(color.rgb, texel.rgb, glass * uTintMask), vColor.a);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
    vec3 sight = vWorld.xyz - uEye.xyz;
    float squared = dot(sight, sight);
    float nearness = inversesqrt(squared);
#ifdef LIT
    float sunshine = Sunshine();
    color.rgb *= sqrt(vAmbient + night + uSun.rgb * (max(vWorld.w, 0.0) * sunshine));
    color.rgb /= max(max(color.r, color.g), max(color.b, 1.0));  // Clipping each channel would turn yellow to lemon.
#ifdef GLOSSY
    color = AddGloss(color, gloss, sight * nearness, sunshine);
#endif
#endif
    color.rgb += uEmission;
#ifdef NIGHT_TEXTURED
    vec4 glow = texture(uNightTexture, vUv, MIP_BIAS);
    color.rgb += uNightEmission * glow.rgb * glow.a;
#endif
    oColor = vec4(mix(min(color.rgb, 1.0), uHorizon.rgb * uHazeUse.y, Haze(squared * nearness)), max(color.a, uLeastAlpha));
})";

// Stars() divides the sky into squares and draws a chance for each; only values above 8/9 show a
// star. Its centre keeps 0.2 from the square's edge and its radius is about 0.13, so no star is
// cut off. Clouds appear where the noise exceeds 1 - uCloudCover: a cover of 0.4 needs more than
// 0.6. Adding 0.28 to the height avoids a division by zero at the horizon, where clouds have faded
// out anyway. The 1.012 likewise keeps the sun's glow finite when sight points straight at it.
const char* const kSkyFragmentShader = R"(
uniform mat3 uRays;  // from the place on the screen to the direction of sight
uniform sampler2D uNoise;
uniform vec3 uCloudLit, uCloudShade, uGlare;
uniform float uCloudCover, uStars;
in vec2 vScreen;
out vec4 oColor;

float Stars(vec3 sight) {
    vec2 place = sight.xz / (1.0 + abs(sight.y)) * 110.0;
    vec3 chance = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    vec2 gap = fract(place) - 0.2 - 0.6 * chance.xy;
    return Saturate(1.0 - dot(gap, gap) * 60.0) * Saturate(chance.z * 9.0 - 8.0) * Saturate(sight.y * 5.0);
}

void main() {
    vec3 sight = normalize(uRays * vec3(vScreen * 2.0 - 1.0, 1.0));
    vec3 color = SkyGradient(sight.y);
#ifdef STARS
    color += Stars(sight) * uStars;
#endif

    float nearSun = Saturate(dot(sight, uToSun.xyz));
    float halo = nearSun * nearSun;
    halo *= halo;
    halo *= halo;
    float disc = Saturate((nearSun - 0.9990) * 2500.0) + 0.012 / (1.012 - nearSun) * 0.45;
    color += uGlare * ((0.10 * halo + disc * halo) * Saturate(sight.y * 8.0));

    vec2 cloud = texture(uNoise, sight.xz / (abs(sight.y) + 0.28) * 0.21 + uEye.w * vec2(0.0012, 0.0004)).xy;
    float thickness = cloud.x - 1.0 + uCloudCover;
    float cover = smoothstep(0.0, 0.13, thickness) * Saturate(sight.y * 7.0 - 0.1);
    vec3 cloudColor = mix(uCloudLit, uCloudShade, Saturate(thickness * 2.2) * cloud.y);
    oColor = vec4(mix(color, cloudColor, cover * 0.95), 1.0);
})";

}  // namespace kerb::gl
