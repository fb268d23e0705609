/*
 * Works out the light of a frame for the shaders. OfScene() blends suns, ambient light, weather
 * and night into a Daylight, which then decides how lamps are shown. By night static lamps are
 * painted into the LampMap as pools seen from above, and NearestLamps() leaves them out, so none
 * is counted twice; by day the map is empty and static lamps compete with the others for the few
 * places.
 */
#include "platform/render/gl/lighting.h"

#include "platform/render/environment.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/light.h"
#include "platform/render/stage.h"

namespace kerb::gl {
namespace {

constexpr float kSunPower = 0.86f;  ///< so that white in full sun and sky light is just white
constexpr float kDayExposure = 0.5f;
constexpr Color kMoonlight = Rgb(0x46557D);
constexpr Color kNightZenith = Rgb(0x081230);
constexpr Color kNightHorizon = Rgb(0x223560);
constexpr Color kNightCloud = Rgb(0x33456F);
constexpr Color kOvercastZenith = Rgb(0x9AA5B3);
constexpr Color kOvercastHorizon = Rgb(0xCDD3DA);
constexpr Color kOvercastCloud = Rgb(0xC3CAD3);
constexpr Color kCloudShade = Rgb(0xB4C6DF);
constexpr float kOvercastSun = 0.15f;

constexpr int kLampMapTexels = 1024;
constexpr float kLampReach = 90;  ///< a lamp whose light is all further from the camera is left out

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }
// Squaring makes a painter's colour linear, and a square root turns it back: 0.5 becomes 0.25 and
// then 0.5 again.
Vec3 Linear(Color color) { return Channels(color) * Channels(color); }
Vec3 LightOf(const Light& light) { return Linear(light.color) * light.intensity; }
bool IsLitLamp(const Light& light) {
    return light.kind != LightKind::Sun && light.intensity > 0 && light.range > 0;
}

void PaintSky(Daylight& daylight, const Sky& sky, float overcast) {
    // An exposure of 0.5 shows the day's colours, 0.125 is halfway to those of the night, and more
    // than 0.5 goes beyond the day's. The max keeps the root from a negative number.
    const float exposure = std::sqrt(std::max(sky.exposure, 0.0f) / kDayExposure);
    const auto exposed = [&](Color fine, Color grey, Color night) {
        return glm::mix(Channels(night), Channels(Lerp(fine, grey, overcast)), exposure);
    };
    daylight.zenith = exposed(sky.zenith, kOvercastZenith, kNightZenith);
    daylight.horizon = exposed(sky.horizon, kOvercastHorizon, kNightHorizon);
    daylight.cloudLit = exposed(sky.cloud, kOvercastCloud, kNightCloud);
    daylight.cloudShade =
        exposed(sky.cloud * kCloudShade, kOvercastZenith.Shaded(0.8f), kNightHorizon.Shaded(0.7f));
    daylight.cloudCover = sky.cloudCover;
}

ShaderLamp ForShader(const Light& light) {
    // With this the dot product is 1 for every ray, so lamps that are not spots shine all round.
    Vec4 direction(0, 0, 0, 1);
    if (light.kind == LightKind::Spot) {
        // The result is 0 at the cone's edge and reaches 1 at 70% of the way to the axis, measured
        // in cosines. For 120° the edge is 0.5 and the divisor 0.35, so full light starts at a
        // cosine of 0.85. The smallest divisor keeps a very narrow cone from dividing by 0.
        const float edge = std::cos(Radians(light.spotAngle / 2));
        direction =
            Vec4(light.object->DrawRotation() * kForward, -edge) / std::max(0.7f * (1 - edge), 0.001f);
    }
    return {Vec4(light.object->DrawPosition(), 1 / (light.range * light.range)), direction,
            Vec4(LightOf(light), 0)};
}

}  // namespace

Daylight Daylight::OfScene() {
    const Environment& environment = SceneEnvironment();
    // Cover up to 0.6 does not dim the sun at all; 0.8 counts as half overcast.
    const float overcast = SmoothStep(0.6f, 1, environment.sky.cloudCover);
    Daylight daylight;
    daylight.night = Clamp01(environment.night);
    PaintSky(daylight, environment.sky, overcast);

    const Light* sun = nullptr;
    Vec3 flat = kZero;
    for (const Light* light : TheStage().lights) {
        if (light->kind != LightKind::Sun) continue;
        if (sun) {
            // There is room for one direction and one shadow, which the first sun on the stage
            // gets. Further suns shine at half power from all sides.
            flat += LightOf(*light) * 0.5f;
        } else {
            sun = light;
        }
    }
    if (sun) {
        const Vec3 direct = LightOf(*sun) * kSunPower;
        daylight.toSun = -sun->object->Forward();
        // Moonlight comes from where the sun stands, and clouds do not dim it. Without a sun on
        // the stage there is no moonlight either.
        daylight.sun = Lerp(direct * Lerp(1, kOvercastSun, overcast), Linear(kMoonlight), daylight.night);
        daylight.shadowStrength = Clamp01(sun->shadowStrength);
        if (sun->hasGlare) daylight.glare = Channels(sun->color) * (1 - overcast) * (1 - daylight.night);
        daylight.ambientSky =
            direct * (0.2f * overcast * (1 - daylight.night));  // Cloud scatters what it stops.
    }
    // This adds to the share from the clouds, so it has to follow the block above, which assigns
    // it.
    daylight.ambientSky += Linear(environment.ambientSky) * environment.ambientIntensity + flat;
    // The ground only throws back what falls on it.
    const Vec3 bounce =
        Lerp(Linear(environment.ambientGround), Linear(environment.ambientSky) * 0.6f, daylight.night);
    daylight.ambientGround = bounce * environment.ambientIntensity + flat;
    for (Vec3* color : {&daylight.zenith, &daylight.horizon, &daylight.cloudLit, &daylight.cloudShade}) {
        *color += flat * 0.3f;
    }
    return daylight;
}

Color Daylight::OnParticles() const {
    // The root turns linear light into a factor for colours, capped so that particles never get
    // brighter than painted.
    const Vec3 light = glm::min(glm::sqrt(ambientSky + sun * 0.7f), kOne);
    return {light.r, light.g, light.b, 1};
}

std::vector<ShaderLamp> NearestLamps(const View& view, const Daylight& daylight) {
    std::vector<std::pair<float, const Light*>> near;
    for (const Light* light : TheStage().lights) {
        if (!IsLitLamp(*light) || (daylight.IsNight() && light->object->isStatic)) continue;
        const Vec3 position = light->object->Position();
        // Measured to the edge of the lamp's reach, and negative inside it: a lamp 95 away with a
        // range of 10 has a gap of 85 and still counts.
        const float gap = Distance(position, view.eye) - light->range;
        if (gap < kLampReach && view.frustum.Touches({position - light->range, position + light->range})) {
            near.emplace_back(gap, light);
        }
    }
    // Stable, so that lamps with equal gaps do not swap places from frame to frame.
    std::ranges::stable_sort(near, {}, [](const auto& entry) { return entry.first; });
    std::vector<ShaderLamp> lamps;
    for (size_t i = 0; i < std::min(near.size(), kMostLamps); ++i)
        lamps.push_back(ForShader(*near[i].second));
    return lamps;
}

void LampMap::Update(const Daylight& daylight) {
    std::vector<Pool> now = daylight.IsNight() ? PoolsOfScene() : std::vector<Pool>();
    // By day both lists are empty, so the map is painted once and then left alone. The first test
    // makes sure that there is a texture even then.
    if (texture.IsLive() && now == pools) return;
    pools = std::move(now);

    Bounds area;
    area.Include(kZero);
    for (const Pool& pool : pools) {
        area.Include(Vec3(pool.center + pool.radius, 0));
        area.Include(Vec3(pool.center - pool.radius, 0));
    }
    constexpr float kDarkRim = 4;
    // The rim keeps the outermost texels dark, and clamping repeats those for everything outside.
    // An area from -46 to 46 gets a scale of 0.01 and an offset of 0.5, so -50 maps to 0 and 50 to
    // 1.
    const Vec2 scale = 1.0f / (Vec2(area.Size()) + 2 * kDarkRim);
    transform = Vec4(scale, -(Vec2(area.min) - kDarkRim) * scale);

    const int texels = pools.empty() ? 1 : kLampMapTexels;
    Bitmap bitmap(texels, texels);
    for (const Pool& pool : pools) Paint(pool, bitmap);
    texture = NewTexture(std::move(bitmap), {Wrap::Clamp, Filter::Linear});
}

std::vector<LampMap::Pool> LampMap::PoolsOfScene() {
    std::vector<Pool> found;
    for (const Light* light : TheStage().lights) {
        if (!IsLitLamp(*light) || !light->object->isStatic) continue;
        Vec3 center = light->object->Position();
        // Taken before a spot's centre moves along its beam, so it remains the height of the lamp
        // itself.
        const float height = center.y;
        float radius = light->range * 0.9f;
        if (light->kind == LightKind::Spot) {
            // A spot's pool is the width of its cone at half its range: 90° and a range of 20 give
            // a radius of 10. The angle stops at 170° because the tangent grows without limit
            // towards 180°.
            const float throwLength = light->range * 0.5f;
            center += light->object->Forward() * throwLength;
            radius =
                std::min(radius, throwLength * std::tan(Radians(std::min(light->spotAngle, 170.0f) / 2)));
        }
        found.push_back({{center.x, center.z}, radius, height, LightOf(*light)});
    }
    return found;
}

void LampMap::Paint(const Pool& pool, Bitmap& bitmap) const {
    // Needs the transform already set for these pools, and a bitmap of full size, which Update()
    // makes whenever there are any.
    const Vec2 texelsPerUnit = Vec2(transform) * float{kLampMapTexels};
    const Vec2 center = pool.center * texelsPerUnit + Vec2(transform.z, transform.w) * float{kLampMapTexels};
    const Vec2 radius = pool.radius * texelsPerUnit;
    const glm::ivec2 first = glm::max(glm::ivec2(center - radius), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(center + radius), kLampMapTexels - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = (Vec2(x, y) + 0.5f - center) / radius;
            const float inside = Clamp01(1 - glm::dot(offset, offset));
            // Here y counts up as uv does, while bitmaps start with the top row; the upload flips
            // them back.
            Pixel& pixel = bitmap.At(x, kLampMapTexels - 1 - y);
            const Color old = ToColor(pixel);
            // Stored as a square root, which keeps the faint rim free of bands.
            const Vec3 light = glm::sqrt(Linear(old) + pool.light * (inside * inside * inside / kBrightest));
            // Where pools overlap, their light adds up but the highest lamp sets the alpha. A
            // height of 12 is stored as 32 / 128 = 0.25.
            pixel = ToPixel(
                {light.r, light.g, light.b, std::max(old.a, InverseLerp(kLowest, kHighest, pool.height))});
        }
    }
}

}  // namespace kerb::gl
