/*
 * Draws a material with a shader program that holds just the features the material and the view
 * need. Shade() turns the two into a bit set, looks up or links the program for it, binds
 * textures, sets uniforms and raster state, and submits. LayDepth() uses one plain program for all
 * draws and shares the raster state with Shade(). Programs stay in a map between frames until the
 * quality's shadow setting changes. Uniforms go to the program in use, so glUseProgram() has to
 * come before any of the setters.
 */
#include "platform/render/gl/surface_shader.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/render/environment.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/shader_source.h"
#include "platform/time/clock.h"

namespace kerb::gl {
namespace {

// Sizes the uniform arrays and takes texture units 0 to 5; layers past the sixth are not drawn.
constexpr size_t kMostLayers = 6;
constexpr float kLampDistance = 100;  ///< draws that begin further away skip the lamps
constexpr float kSceneryShadowBias = 0.05f;
/// Larger, since a mover's shadow on itself would crawl as it crosses the map's texels.
constexpr float kMoverShadowBias = 0.45f;

// One entry of the table below: the name that the shader source tests, and when a draw needs it.
struct Feature {
    const char* define;
    bool (*isNeeded)(const Material&, const ViewShading&);
};

// Water counts as lit too.
bool IsLit(const Material& material) { return material.shading != Shading::Unlit; }
bool IsWater(const Material& material) { return material.shading == Shading::Water; }
float GlossOf(const Material& material) { return IsWater(material) ? 1 : material.gloss; }

// An entry's place is its bit in a program's key. A lit, textured material without gloss in a view
// with shadows needs entries 0, 1 and 7, so its key is 1 + 2 + 128 = 131; by night entry 8 makes
// it 387. Whatever a condition here depends on must match what Shade() binds, or a program would
// read a texture that was never bound.
constexpr Feature kFeatures[] = {
    {"LIT", [](auto& material, auto&) { return IsLit(material); }},
    {"TEXTURED", [](auto& material, auto&) { return material.texture && material.layers.empty(); }},
    {"LAYERED", [](auto& material, auto&) { return !material.layers.empty(); }},
    {"CUTOUT", [](auto& material, auto&) { return material.blend == Blend::Cutout; }},
    {"GLOSSY", [](auto& material, auto&) { return IsLit(material) && GlossOf(material) > 0; }},
    {"MASKED", [](auto& material, auto&) { return material.isGlossMasked || material.isTintMasked; }},
    {"WATER", [](auto& material, auto&) { return IsWater(material); }},
    {"SHADOWED", [](auto& material, auto& view) { return IsLit(material) && view.hasShadows; }},
    {"NIGHT", [](auto& material, auto& view) { return IsLit(material) && view.night > 0; }},
    {"NIGHT_TEXTURED", [](auto& material, auto& view) { return material.nightTexture && view.night > 0; }},
};

// Runs while compiling for the constants below, so a name that is not in the table stops the build
// instead of throwing.
constexpr uint32_t BitOf(std::string_view define) {
    for (size_t i = 0; i < std::size(kFeatures); ++i) {
        if (kFeatures[i].define == define) return 1u << i;
    }
    throw std::logic_error("no such feature");
}

constexpr uint32_t kLit = BitOf("LIT");
constexpr uint32_t kShadowed = BitOf("SHADOWED");

/// A lit program that reads the shadows where there are none, or leaves them out where there are.
bool IsOtherShadowing(uint32_t features, bool hasShadows) {
    // Unlit programs never count, as they have no shadow variant. Key 131 is lit and shadowed, so
    // it is the other way only when `hasShadows` is false.
    return (features & kLit) && bool(features & kShadowed) != hasShadows;
}

uint32_t FeaturesOf(const Material& material, const ViewShading& view) {
    uint32_t features = 0;
    for (size_t i = 0; i < std::size(kFeatures); ++i)
        features |= uint32_t{kFeatures[i].isNeeded(material, view)} << i;
    return features;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetRasterState(const Draw& draw, const ViewShading& view) {
    const Material& material = *draw.material;
    Switch(GL_CULL_FACE, !material.isTwoSided);
    // Clockwise is the front unless something mirrors the draw. A mirrored matrix in a mirrored
    // view turns the winding twice, so the two cancel out.
    glFrontFace((draw.matrix && IsMirroring(*draw.matrix)) != view.isMirrored ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal != 0);
    // Negative offsets pull a decal toward the camera, off the surface it lies on. Decal 1 gives
    // -0.5 and -4, decal 2 gives -1 and -8, so a higher decal ends up over a lower one.
    if (material.decal != 0) glPolygonOffset(-0.5f * material.decal, -4.0f * material.decal);
    // Blended draws leave depth alone, so they do not hide what is drawn behind them later.
    glDepthMask(!IsBlended(material));
    Switch(GL_BLEND, IsBlended(material));
    // Alpha has factors of its own so that the target's coverage holds: 0.5 over an opaque 1 gives
    // 0.5 + 0.5 = 1, where the colour's factors would give 0.75.
    if (material.blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Adds light to the colour and keeps the target's alpha as it was.
    if (material.blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

// The defines go ahead of the prelude and both shaders, so all of them can test the features.
SurfaceShader::Program::Program(uint32_t features) {
    std::string head;
    for (size_t i = 0; i < std::size(kFeatures); ++i) {
        if (features >> i & 1) head += std::string("#define ") + kFeatures[i].define + "\n";
    }
    head += ViewPrelude();
    name = LinkProgram(head + kSurfaceVertexShader, head + kSurfaceFragmentShader);
    ConnectToView(name);

    const std::pair<int*, const char*> uniforms[] = {{&model, "uModel"},
                                                     {&normalMatrix, "uNormalMatrix"},
                                                     {&color, "uColor"},
                                                     {&uvTransform, "uUvTransform"},
                                                     {&lampCount, "uLampCount"},
                                                     {&layerTransforms, "uLayerTransforms"},
                                                     {&layerColors, "uLayerColors"},
                                                     {&emission, "uEmission"},
                                                     {&nightEmission, "uNightEmission"},
                                                     {&gloss, "uGloss"},
                                                     {&tintMask, "uTintMask"},
                                                     {&shadowBias, "uShadowBias"},
                                                     {&leastAlpha, "uLeastAlpha"},
                                                     {&hazeUse, "uHazeUse"}};
    // A uniform that this set of features leaves out gets location -1, which GL ignores when it is
    // set. That lets SetUniforms() set all of them for every program.
    for (const auto& [location, uniform] : uniforms) *location = glGetUniformLocation(name, uniform);
}

void SurfaceShader::Shade(const Draw& draw, const ViewShading& view) {
    const Material& material = *draw.material;
    // This is the quality setting and not `view.hasShadows`, which can differ from view to view;
    // going by the view would drop programs that are soon needed again.
    const bool mayHaveShadows = Graphics().hasShadows;
    // The exchange stores the new setting first, and ForgetOtherShadowing() then compares against
    // it.
    if (std::exchange(qualityHasShadows, mayHaveShadows) != mayHaveShadows) ForgetOtherShadowing();
    ReleaseCompilerAfterLinking();
    const uint32_t features = FeaturesOf(material, view);
    // The program is built and linked only if the key is not in the map yet.
    const auto [entry, isNew] = programs.try_emplace(features, features);
    if (isNew) linkFrame = Time::FrameCount();
    const Program& program = entry->second;
    glUseProgram(program.name);
    // Layers win over a single texture, just as TEXTURED and LAYERED exclude each other in the
    // table.
    if (!material.layers.empty()) {
        SetLayers(program, material);
    } else if (material.texture) {
        GpuTexture::Bind(*material.texture, 0);
    }
    if (material.nightTexture && view.night > 0) GpuTexture::Bind(*material.nightTexture, kNightUnit);
    SetUniforms(program, draw, view);
    SetRasterState(draw, view);
    draw.Submit();
}

// Blended draws must not hide what is behind them, and the depth program has no material texture
// bound to cut holes with.
bool SurfaceShader::CanLayDepth(const Draw& draw) {
    const Material& material = *draw.material;
    return !IsBlended(material) && material.blend != Blend::Cutout && material.decal == 0;
}

void SurfaceShader::LayDepth(const Draw& draw, const ViewShading& view) {
    // Linked at the first call and then kept, whatever the materials are.
    if (!depthProgram.IsLive()) {
        const std::string prelude = ViewPrelude();
        depthProgram = LinkProgram(prelude + kDepthVertexShader, prelude + kDepthFragmentShader);
        ConnectToView(depthProgram);
        depthModel = glGetUniformLocation(depthProgram, "uModel");
    }
    glUseProgram(depthProgram);
    const Mat4 model = draw.matrix ? *draw.matrix : Mat4(1);
    glUniformMatrix4fv(depthModel, 1, GL_FALSE, &model[0][0]);
    SetRasterState(draw, view);
    // SetRasterState() does not touch the colour mask, so it must be restored below or later draws
    // would show nothing.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    draw.Submit();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SurfaceShader::ForgetOtherShadowing() {
    std::erase_if(programs,
                  [&](const auto& entry) { return IsOtherShadowing(entry.first, qualityHasShadows); });
}

void SurfaceShader::ReleaseCompilerAfterLinking() {
    // Waits for a later frame, so that all programs linked within one frame share the same
    // compiler memory.
    if (!linkFrame || *linkFrame == Time::FrameCount()) return;
    ReleaseCompiler();
    linkFrame.reset();
}

void SurfaceShader::SetUniforms(const Program& program, const Draw& draw, const ViewShading& view) {
    const Material& material = *draw.material;
    const Mat4 model = draw.matrix ? *draw.matrix : Mat4(1);
    const glm::mat3 normalMatrix = NormalMatrix(model);
    const Vec4 color = Channels(material.color * draw.tint);
    const Vec4 uvTransform(material.uvScale, material.uvOffset + draw.uvOffset);
    const Vec4 nightEmission = Channels(material.nightEmission) * view.night;
    // With a night texture the night's glow goes only into its own uniform, to be counted once;
    // without one it is added here in full. A glow of 0.8 at night 0.5 adds 0.4.
    const Vec4 emission = Channels(material.emission) + (material.nightTexture ? Vec4(0) : nightEmission);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4fv(program.color, 1, &color.x);
    glUniform4fv(program.uvTransform, 1, &uvTransform.x);
    glUniform3fv(program.emission, 1, &emission.x);
    glUniform3fv(program.nightEmission, 1, &nightEmission.x);
    // By day lamps light vertices, and those of scenery lie too far apart for that.
    const bool takesLamps = draw.distance < kLampDistance && (draw.isMover || view.night > 0);
    // Scenery 50 away gets no lamps by day and all of the view's by night; a mover there gets them
    // at any hour, and at 100 neither does.
    glUniform1i(program.lampCount, takesLamps ? view.lampCount : 0);
    glUniform1f(program.gloss, GlossOf(material));
    glUniform1f(program.tintMask, material.isTintMasked);
    glUniform1f(program.shadowBias, draw.isMover ? kMoverShadowBias : kSceneryShadowBias);
    glUniform1f(program.leastAlpha, !IsBlended(material));
    // Sends two flags as 1 or 0: whether the material takes haze, and whether it is anything but
    // additive.
    glUniform2f(program.hazeUse, material.takesHaze, material.blend != Blend::Additive);
}

void SurfaceShader::SetLayers(const Program& program, const Material& material) {
    // Stands in for a layer without a texture, so that its colour alone shows.
    static const TexturePtr plain = Texture::FromBitmap(Bitmap(1, 1, kWhite));
    std::array<Vec4, kMostLayers> transforms{};
    std::array<Vec4, kMostLayers> colors{};
    // Goes through all six, as the units and uniforms would otherwise keep what an earlier draw
    // left in them. Unused layers get the clear colour.
    for (size_t i = 0; i < kMostLayers; ++i) {
        const MaterialLayer unused{.texture = nullptr, .color = kClear};
        const MaterialLayer& layer = i < material.layers.size() ? material.layers[i] : unused;
        const TexturePtr& whole = layer.texture ? layer.texture : plain;
        const TexturePtr cell = whole->Cell(layer.uvOffset, layer.uvScale);
        GpuTexture::Bind(cell ? *cell : *whole, static_cast<int>(i));
        // A cell is a texture of just the layer's part, so its coordinates need no scaling or
        // shift; without one the layer's own transform picks the part out of the whole.
        transforms[i] = cell ? Vec4(1, 1, 0, 0) : Vec4(layer.uvScale, layer.uvOffset);
        colors[i] = Channels(layer.color);
    }
    glUniform4fv(program.layerTransforms, kMostLayers, &transforms[0].x);
    glUniform4fv(program.layerColors, kMostLayers, &colors[0].x);
}

// Sampler units and block bindings belong to the program and last, so once after linking is
// enough. Layer i reads unit i, which is where SetLayers() binds it.
void ConnectToView(uint32_t program) {
    constexpr GLint kOwnUnits[kMostLayers] = {0, 1, 2, 3, 4, 5};
    glUseProgram(program);
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "View"), 0);
    glUniform1iv(glGetUniformLocation(program, "uTextures"), kMostLayers, kOwnUnits);
    glUniform1i(glGetUniformLocation(program, "uNightTexture"), kNightUnit);
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), kShadowUnit);
    glUniform1i(glGetUniformLocation(program, "uLampMap"), kLampMapUnit);
    glUniform1i(glGetUniformLocation(program, "uNoise"), kNoiseUnit);
}

}  // namespace kerb::gl
