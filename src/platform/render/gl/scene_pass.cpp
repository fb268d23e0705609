#include "platform/render/gl/scene_pass.h"

#include <epoxy/gl.h>

#include "platform/render/environment.h"
#include "platform/render/gl/sprites.h"
#include "platform/time/clock.h"

namespace kerb::gl {
namespace {

constexpr float kClipHazeStart = 0.6f;  ///< of the far clip
/// Software GL shades nothing until it is flushed. Doing so now and then lets its threads start on the pixels
/// while this one is still at the triangles.
constexpr uint32_t kTrianglesPerFlush = 8000;
constexpr float kWithinReach = 2;  ///< from the camera: what is drawn before the near ground

/// Solid things first, from near to far and the ground last, so that what is hidden is never shaded (the near
/// ring's ground is taken first all the same, in DrawCamera). Then what is blended: decals in their order,
/// and the rest from far to near.
auto OrderOf(const Draw& draw) {
    const Material& material = *draw.material;
    if (!IsBlended(material) && draw.isFloor) return std::tuple(0, 1, draw.distance - material.decal * 100);
    if (!IsBlended(material)) return std::tuple(0, 0, draw.isMover ? draw.distance / 4 - 10 : draw.distance);
    return std::tuple(material.decal > 0 ? 1 : 2, material.decal, -draw.distance);
}

glm::ivec4 ViewportOf(const Camera& camera, Vec2 size) {
    const Vec2 corner(camera.viewport.x, camera.viewport.y);
    const glm::ivec2 low = glm::round(corner * size);
    const glm::ivec2 high = glm::round((corner + camera.viewport.Size()) * size);
    return {low, high - low};
}

/// A sky is cleared to the colour it has below the horizon, and drawn only above it.
void BeginViewport(const Camera& camera, const Surface& surface, glm::ivec4 area, Vec3 horizon,
                   bool isCleared) {
    surface.Bind();
    glViewport(area.x, area.y, area.z, area.w);
    if (area != glm::ivec4(0, 0, surface.Size())) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.z, area.w);
    }
    const Color fill =
        camera.backdrop == Backdrop::Sky ? Color{horizon.r, horizon.g, horizon.b, 1} : camera.backgroundColor;
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glDepthMask(GL_TRUE);
    if (!isCleared)
        glClear(GL_DEPTH_BUFFER_BIT | (camera.backdrop == Backdrop::Keep ? 0 : GL_COLOR_BUFFER_BIT));
    glEnable(GL_DEPTH_TEST);
}

/// Depth nearer than anything there, so that each pixel in `hidden` fails the depth test before it is shaded.
void LeaveOut(std::span<const PixelArea> hidden, glm::ivec4 area, const Surface& surface) {
    if (hidden.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    glClearDepthf(0);
    for (const PixelArea& pixels : hidden) {
        const glm::ivec2 low = glm::max(glm::ivec2(pixels), glm::ivec2(area));
        const glm::ivec2 high = glm::min(glm::ivec2(pixels) + glm::ivec2(pixels.z, pixels.w),
                                         glm::ivec2(area) + glm::ivec2(area.z, area.w));
        if (high.x <= low.x || high.y <= low.y) continue;
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1);
    glScissor(area.x, area.y, area.z, area.w);
    if (area == glm::ivec4(0, 0, surface.Size())) glDisable(GL_SCISSOR_TEST);
}

void BindTexture(int unit, uint32_t texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// The scale and offset that take `start` to 0 and `end` to 1.
Vec2 Ramp(float start, float end) { return Vec2(1, -start) / std::max(end - start, 1.0f); }

}  // namespace

void ScenePass::Gather() {
    scenery.Update();
    movers = GatherMovers(scenery.Strays());
    daylight = Daylight::OfScene();
    foreseen.clear();
}

void ScenePass::Foresee(const Camera& camera, glm::ivec2 size) {
    const glm::ivec4 area = ViewportOf(camera, size);
    if (area.z <= 0 || area.w <= 0) return;
    foreseen.push_back({&camera, area.w, scenery.Look(View(camera, area.w))});
}

void ScenePass::Prepare(const Camera* viewer, bool followsLastFrame) {
    stream.Rewind();
    screenShading.reset();
    begun = nullptr;
    warmUp.Plan();
    lampMap.Update(daylight);

    const bool wantsShadows = Graphics().hasShadows && daylight.shadowStrength > 0;
    if (wantsShadows && viewer) {
        if (!shadows) shadows = std::make_unique<Shadows>();
        shadows->Update(View(*viewer, 1), daylight.toSun, scenery, movers, stream, followsLastFrame);
    } else if (!wantsShadows) {
        shadows.reset();
        scenery.TakeShadowChanges();
    }
}

void ScenePass::BeginCamera(const Camera& camera, const Surface& surface) {
    const glm::ivec4 area = ViewportOf(camera, surface.Size());
    if (area.z <= 0 || area.w <= 0) return;
    BeginViewport(camera, surface, area, daylight.horizon, false);
    begun = &camera;
    begunOn = &surface;
}

void ScenePass::CastMoverShadows() {
    if (shadows) shadows->CastMovers(stream);
}

void ScenePass::DrawCamera(const Camera& camera, const Surface& surface, std::span<const PixelArea> hidden) {
    const glm::ivec4 area = ViewportOf(camera, surface.Size());
    if (area.z <= 0 || area.w <= 0) return;
    const bool isBegun = begun == &camera && begunOn == &surface;
    begun = nullptr;
    BeginViewport(camera, surface, area, daylight.horizon, isBegun);
    LeaveOut(hidden, area, surface);
    const View view(camera, area.w);
    const ViewShading shading = BindView(view);

    uint32_t unflushed = 0;
    const auto flush = [&] {
        if (unflushed == 0 || !Current().isSoftware) return;
        glFlush();
        unflushed = 0;
    };
    const auto shade = [&](const Draw& draw) {
        shader.Shade(draw, shading);
        unflushed += draw.section.indexCount / 3;
        if (unflushed >= kTrianglesPerFlush) flush();
    };

    // Near to far, ring by ring, the solid draws of each ring as soon as it is merged; the blended ones after
    // the sky.
    Scenery::Sight sight = SightOf(view, area.w);
    Sprites sprites(view, daylight);  // owns what its draws point to
    std::vector<Draw> blended;
    for (int ring = 0; ring < Scenery::kRings; ++ring) {
        std::vector<Draw> draws;
        scenery.EmitRing(sight, ring, view, occlusion, stream, draws);
        AddMovers(view, ring, draws);
        if (ring == Scenery::kRings - 1) sprites.Collect(stream, draws);
        // A screen cannot show in the picture that it is showing.
        if (camera.target)
            std::erase_if(draws, [&](const Draw& draw) { return draw.material->texture == camera.target; });
        std::ranges::stable_sort(draws, {}, OrderOf);
        const auto firstBlended =
            std::ranges::find_if(draws, [](const Draw& draw) { return IsBlended(*draw.material); });
        if (ring == 0) {
            // The near ground goes almost first, and at once: it is most of the ring's pixels, and the
            // driver's threads shade it while the rest of the ring is handed over. Only the depth of the near
            // scenery that stands on it comes before, a few large triangles that hide much of it, and what
            // stands within reach of the camera, such as a cockpit around it.
            for (const Draw& draw : std::ranges::subrange(draws.begin(), firstBlended)) {
                if (!draw.isFloor && !draw.isMover && SurfaceShader::CanLayDepth(draw)) {
                    shader.LayDepth(draw, shading);
                    unflushed += draw.section.indexCount / 3;
                }
            }
            flush();
            const auto firstFloor =
                std::find_if(draws.begin(), firstBlended, [](const Draw& d) { return d.isFloor; });
            const auto firstAway = std::find_if(draws.begin(), firstFloor, [](const Draw& d) {
                return !d.isMover || d.distance >= kWithinReach;
            });
            std::for_each(draws.begin(), firstAway, shade);
            std::for_each(firstFloor, firstBlended, shade);
            flush();
            std::for_each(firstAway, firstFloor, shade);
        } else {
            std::for_each(draws.begin(), firstBlended, shade);
        }
        blended.insert(blended.end(), firstBlended, draws.end());
        if (ring == 0) flush();  // The rest is merged while the near ring is shaded.
    }
    if (camera.backdrop == Backdrop::Sky) sky.Draw(view, daylight, area);
    std::ranges::stable_sort(blended, {}, OrderOf);
    std::ranges::for_each(blended, shade);
    if (camera.HidesTheScreen()) screenShading = shading;
}

void ScenePass::WarmUp(const Surface& surface) {
    if (warmUp.IsDone() || !screenShading) return;
    surface.Bind();
    glViewport(0, 0, surface.Size().x, surface.Size().y);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    warmUp.Continue(shader, *screenShading, stream);
}

Scenery::Sight ScenePass::SightOf(const View& view, int rows) {
    const auto found = std::ranges::find_if(
        foreseen, [&](const Foreseen& look) { return look.camera == &view.camera && look.rows == rows; });
    if (found == foreseen.end()) return scenery.Look(view);
    Scenery::Sight sight = std::move(found->sight);
    foreseen.erase(found);
    return sight;
}

void ScenePass::AddMovers(const View& view, int ring, std::vector<Draw>& draws) {
    for (Mover& mover : movers) {
        const float distance = view.DistanceTo(mover.bounds);
        if (Scenery::RingOf(distance) != ring || !view.Shows(mover.visibility, mover.bounds, distance) ||
            occlusion.Hides(mover.bounds)) {
            continue;
        }
        mover.AddDraws(view.Viewpoint(), distance, stream, draws);
    }
}

ViewShading ScenePass::BindView(const View& view) {
    const std::vector<ShaderLamp> lamps = NearestLamps(view, daylight);
    // A camera without shadows only makes them clear, which spares a second set of shaders.
    const ViewShading shading{.hasShadows = shadows != nullptr,
                              .isMirrored = view.camera.isMirrored,
                              .night = daylight.IsNight() ? daylight.night : 0,
                              .lampCount = static_cast<int>(lamps.size())};
    ViewUniforms uniforms{
        .viewProjection = view.viewProjection,
        .eye = Vec4(view.eye, Time::Now()),
        .toSun = Vec4(daylight.toSun, view.camera.showsShadows ? daylight.shadowStrength : 0),
        .sun = Vec4(daylight.sun, 0),
        .ambientMiddle = Vec4(daylight.ambientSky + daylight.ambientGround, 0) * 0.5f,
        .ambientUpward = Vec4(daylight.ambientSky - daylight.ambientGround, 0) * 0.5f,
        .zenith = Vec4(daylight.zenith, 0),
        .horizon = Vec4(daylight.horizon, 0),
        .haze = HazeOf(view.camera),
        .shadowFocus = shadows ? Vec4(shadows->FineFocus(), shadows->CoarseFocus()) : Vec4(0),
        .shadowSlant = shadows ? Vec4(shadows->Slant(), 0, 0) : Vec4(0),
        .lampMap = lampMap.Transform(),
        .lamps = {}};
    std::ranges::copy(lamps, uniforms.lamps.begin());
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewUniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);

    if (shadows) BindTexture(kShadowUnit, shadows->Texture());
    BindTexture(kLampMapUnit, lampMap.Texture());
    BindTexture(kNoiseUnit, sky.Noise());
    glActiveTexture(GL_TEXTURE0);
    return shading;
}

Vec4 ScenePass::HazeOf(const Camera& camera) const {
    const Environment& environment = SceneEnvironment();
    if (!environment.hasHaze || !camera.showsHaze || camera.isOrthographic) return Vec4(0);
    const bool hidesClip = camera.backdrop == Backdrop::Sky && !scenery.HasDistantPieces();
    return {Ramp(environment.hazeStart, environment.hazeEnd),
            hidesClip ? Ramp(camera.farClip * kClipHazeStart, camera.farClip) : Vec2(0)};
}

}  // namespace kerb::gl
