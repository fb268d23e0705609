/*
 * Turns the stage's lines, particles and flares into camera-facing triangles in one shared pair of
 * vertex and index lists. Each Add method culls and appends geometry in world space, and EndRun()
 * closes what was added since the last run into a draw with its own material. Collect() uploads
 * the lists once at the end and gives every run the same two buffers. It expects the lists to
 * start empty.
 */
#include "platform/render/gl/sprites.h"

#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/stage.h"

namespace kerb::gl {
namespace {

constexpr float kFadeInShare = 0.08f;  ///< of a particle's life

/// White, with an alpha that depends on the distance from the middle, 0 to 1.
TexturePtr RoundTexture(float (*alphaAt)(float)) {
    constexpr int kSide = 64;
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from the texel's centre. Corners lie beyond 1 and are clamped, so they get
            // the same alpha as the rim.
            const float radius = Clamp01(Length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f));
            bitmap.At(x, y) = ToPixel(kWhite.WithAlpha(alphaAt(radius)));
        }
    }
    return Texture::FromBitmap(std::move(bitmap), {.wrap = Wrap::Clamp});
}

const TexturePtr& Puff() {
    // The edges are given in reverse: solid out to 0.1 of the radius, then fading to nothing at
    // the rim.
    static const TexturePtr texture = RoundTexture([](float radius) { return SmoothStep(1, 0.1f, radius); });
    return texture;
}

const TexturePtr& Glow() {
    static const TexturePtr texture = RoundTexture(
        [](float radius) { return 0.55f * std::pow(1 - radius, 2.2f) + SmoothStep(0.26f, 0.04f, radius); });
    return texture;
}

Material SpriteMaterial(TexturePtr texture, Blend blend) {
    return {.texture = std::move(texture), .shading = Shading::Unlit, .blend = blend, .isTwoSided = true};
}

}  // namespace

void Sprites::Collect(Stream& stream, std::vector<Draw>& draws) {
    for (const LineRenderer* line : TheStage().lines) AddLine(*line);
    for (const ParticleEmitter* emitter : TheStage().emitters) AddParticles(*emitter);
    for (const Flare* flare : TheStage().flares) AddFlare(*flare);
    // AddFlare() closes no run, so all flares share this one. That works because additive light
    // sums to the same in any order, and because lines and emitters have closed their own runs by
    // now.
    EndRun(SpriteMaterial(Glow(), Blend::Additive), 0);
    if (runs.empty()) return;

    // Uploaded only once all geometry is in, since the lists grow until then.
    const uint32_t vertexBuffer = stream.Vertices(vertices);
    const uint32_t indexBuffer = stream.Indices(indices);
    for (Draw& run : runs) {
        run.vertexBuffer = vertexBuffer;
        run.indexBuffer = indexBuffer;
        draws.push_back(run);
    }
}

std::vector<MaterialPtr> Sprites::StockMaterials() {
    return {MakeMaterial(SpriteMaterial(Puff(), Blend::Alpha)),
            MakeMaterial(SpriteMaterial(Glow(), Blend::Additive))};
}

void Sprites::AddParticles(const ParticleEmitter& emitter) {
    const int layer = emitter.object->Layer();
    if (emitter.Particles().empty() || !view.HasLayer(layer)) return;
    const ParticleStyle& style = emitter.style;
    const Vec3 origin = emitter.object->DrawPosition();
    // Particles that move with the emitter are kept in its space, so both their positions and
    // their velocities have to be turned.
    const Quat rotation = style.movesWithEmitter ? emitter.object->DrawRotation() : kNoRotation;
    // Additive particles give off light of their own, so daylight does not tint them.
    const Color light = style.blend == Blend::Additive ? kWhite : daylight.OnParticles();

    for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
        const float life = particle.age / particle.lifetime;
        const Vec3 center =
            style.movesWithEmitter ? origin + rotation * particle.position : particle.position;
        const Vec3 streak = rotation * particle.velocity * (style.stretch / 2);
        // Half the size, grown over life: size 0.2 with growth 3 has radius 0.2 at half its life.
        // A streak half-length of 0.5 then makes the extent 0.7, which bounds the quad for
        // culling.
        const float radius = particle.size * Lerp(1, style.growth, life) / 2;
        const float extent = radius + Length(streak);
        const float distance = Distance(center, view.eye);
        if (distance > view.Reach(layer) || !view.frustum.Touches({center - extent, center + extent}))
            continue;

        // Alpha starts at 0.3 of its value and is full after 0.7 × 0.08 = 0.056 of the life, so
        // particles do not pop in. Nearness fades it too, from full at three extents to nothing at
        // one.
        Color color = Lerp(style.startColor, style.endColor, life) * light;
        // One that brushes the lens would fill the screen.
        color.a *= Clamp01(life / kFadeInShare + 0.3f) * InverseLerp(extent, extent * 3, distance);
        if (color.a <= 0) continue;
        // A stretched particle lies along its velocity and turns about that axis to face the eye.
        // Others face the camera and spin by `roll`, in radians.
        if (style.stretch > 0) {
            AddQuad(center, Normalized(Cross(streak, center - view.eye)) * radius,
                    Normalized(streak) * extent, color);
        } else {
            const Vec2 turn = Vec2(std::cos(particle.roll), std::sin(particle.roll)) * radius;
            AddQuad(center, view.right * turn.x + view.up * turn.y, view.up * turn.x - view.right * turn.y,
                    color);
        }
    }
    // The whole emitter is one draw, so it has one distance, taken from the emitter and not from
    // its particles.
    EndRun(SpriteMaterial(style.texture ? style.texture : Puff(), style.blend), Distance(origin, view.eye));
}

void Sprites::AddFlare(const Flare& flare) {
    float brightness = flare.brightness * (flare.isNightOnly ? daylight.night : 1);
    const int layer = flare.object->Layer();
    if (brightness <= 0 || !view.HasLayer(layer)) return;
    const Vec3 position = flare.object->DrawPosition();
    const float radius = flare.size / 2;
    const float distance = Distance(position, view.eye);
    if (distance > view.Reach(layer) || !view.frustum.Touches({position - radius, position + radius})) return;

    const Vec3 toEye = Normalized(view.eye - position);
    // Seen from the front half only, and at full strength within about 53 degrees of straight
    // ahead, where the cosine reaches 0.6.
    if (flare.isDirectional) brightness *= SmoothStep(0, 0.6f, Dot(toEye, flare.object->Forward()));
    brightness *= InverseLerp(radius, radius * 3, distance);
    if (brightness <= 0) return;
    // Brought forward, so that the lamp's own housing does not cut it.
    AddQuad(position + toEye * radius, view.right * radius, view.up * radius,
            flare.color.WithAlpha(flare.color.a * brightness));
}

void Sprites::AddLine(const LineRenderer& line) {
    const std::vector<Vec3>& points = line.points;
    if (points.size() < 2 || line.width <= 0 || !view.HasLayer(line.object->Layer())) return;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    if (length <= 0) return;

    float travelled = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i];
        // Zero at the first point, as `after` is at the last. The side of that missing leg must
        // come out as zero from Normalized(), so that the other leg alone sets the direction.
        const Vec3 before = point - points[i > 0 ? i - 1 : i];
        const Vec3 after = points[std::min(i + 1, points.size() - 1)] - point;
        const Vec3 facing = line.liesFlat                ? kUp
                            : view.camera.isOrthographic ? -view.forward
                                                         : Normalized(view.eye - point);
        const Vec3 sideBefore = Normalized(Cross(facing, before));
        const Vec3 sideAfter = Normalized(Cross(facing, after));
        // Wider at a bend, so that both legs keep their width.
        const Vec3 side = Normalized(sideBefore + sideAfter);
        // At a right-angled bend the dot is 0.71, which widens the half by 1.41. The floor of 0.5
        // stops sharp turns beyond 120 degrees from growing spikes past twice the width. Taking
        // the larger dot lets an end point use its one real leg.
        const Vec3 half =
            side * (line.width / 2 / std::max({Dot(side, sideBefore), Dot(side, sideAfter), 0.5f}));

        travelled += Length(before);
        const float u = travelled / (line.stretchesTexture ? length : line.width);
        const auto pair = static_cast<uint32_t>(vertices.size());
        vertices.push_back(Pack({point - half, facing, {u, 1}, line.color}));
        vertices.push_back(Pack({point + half, facing, {u, 0}, line.color}));
        if (i > 0) Join(pair - 2, pair);
    }
    Material material = line.material
                            ? *line.material
                            : SpriteMaterial(nullptr, line.color.a < 1 ? Blend::Alpha : Blend::Opaque);
    // The strip's winding depends on where it is seen from, so culling would lose parts of it.
    // This changes a copy, not the line's own material.
    material.isTwoSided = true;
    EndRun(material, Distance(points.front(), view.eye));
}

void Sprites::AddQuad(Vec3 center, Vec3 halfAcross, Vec3 halfUp, Color color) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const Pixel packed = ToPixel(color);
    // The corners come as a lower and an upper pair, left before right, which is the order Join()
    // relies on.
    for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        vertices.push_back(
            {center + halfAcross * (uv.x * 2 - 1) + halfUp * (uv.y * 2 - 1), {0, 127, 0, 0}, uv, packed});
    }
    Join(first, first + 2);
}

// Each argument is the first index of two consecutive vertices. Pairs 0 and 2 give triangles 0, 2,
// 3 and 0, 3, 1, which share a diagonal.
void Sprites::Join(uint32_t lowerPair, uint32_t upperPair) {
    indices.insert(indices.end(),
                   {lowerPair, upperPair, upperPair + 1, lowerPair, upperPair + 1, lowerPair + 1});
}

void Sprites::EndRun(const Material& material, float distance) {
    const auto end = static_cast<uint32_t>(indices.size());
    // Nothing was added, for instance because every particle was culled, so no empty draw is made.
    if (end == runStart) return;
    // The run points at the stored material, so `materials` must not move its elements as it
    // grows.
    runs.push_back({.material = &materials.emplace_back(material),
                    .section = {runStart, end - runStart},
                    .distance = distance});
    runStart = end;
}

}  // namespace kerb::gl
