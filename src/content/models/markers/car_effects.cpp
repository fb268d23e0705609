/*
 * Adds flame, smoke and a fuel nozzle to a car as child objects, and paints an angry face for a
 * card. Both emitters go through one helper that keeps them from playing by themselves, and the
 * nozzle is added inactive, so the caller keeps what is answered and switches it on when needed.
 * The face is painted once and shared by later calls.
 */
#include "content/models/markers/car_effects.h"

#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"
#include "content/ui/theme.h"
#include "platform/scene/resources.h"

namespace kerb {
namespace {

Ref<ParticleEmitter> AddIdleEmitter(Ref<Object> holder, ParticleStyle style) {
    Ref<ParticleEmitter> emitter = holder->Add<ParticleEmitter>(std::move(style));
    // Without this, enabling the car would start the effect.
    emitter->playsOnEnable = false;
    return emitter;
}

}  // namespace

Ref<ParticleEmitter> AddNitroFlame(Ref<Object> car) {
    // Particles leave along +z, so half a turn about y sends them out behind the car. At 160 a
    // second for up to 0.2 seconds about 32 are alive, within the 40 allowed.
    return AddIdleEmitter(car->AddChild("Nitro Flame", kZero, {0, 180, 0}), {.rate = 160,
                                                                             .most = 40,
                                                                             .coneAngle = 4,
                                                                             .lifetime = {0.12f, 0.2f},
                                                                             .speed = {9, 13},
                                                                             .size = {0.6f, 0.8f},
                                                                             .growth = 0.35f,
                                                                             .startColor = Rgb(0x5CA8FF),
                                                                             .endColor = Rgb(0xFF6A1E, 0.4f),
                                                                             .blend = Blend::Additive,
                                                                             .movesWithEmitter = true});
}

Ref<ParticleEmitter> AddEngineSmoke(Ref<Object> car, Vec3 position) {
    // 270 degrees about x is the same as -90 and turns +z upward, so the smoke rises. 26 a second
    // for up to 1.4 seconds keeps about 36 alive, again under 40.
    return AddIdleEmitter(car->AddChild("Engine Smoke", position, {270, 0, 0}),
                          {.rate = 26,
                           .most = 40,
                           .box = {1.2f, 0.8f, 0},
                           .coneAngle = 18,
                           .lifetime = {0.9f, 1.4f},
                           .speed = {2.5f, 4},
                           .size = {1.2f, 1.7f},
                           .growth = 2.8f,
                           .startColor = Rgb(0xE4E6EA, 0.8f),
                           .endColor = Rgb(0xA8ACB4, 0)});
}

Ref<Object> AddFuelNozzle(Ref<Object> car) {
    MeshBuilder nozzle(SatinMaterial());
    nozzle.Paint(Rgb(0xC9CED6)).Cylinder({-0.1f, -0.03f, 0}, {0.2f, 0.06f, 0}, 0.04f, 6);
    nozzle.Paint(Theme::kGood).Beam({0.15f, 0.06f, 0}, {0.5f, 0.02f, 0}, {0.12f, 0.16f});
    nozzle.Paint(Theme::kInk)
        .Tube({{0.2f, -0.02f, 0}, {0.26f, -0.18f, 0}, {0.48f, -0.18f, 0}, {0.5f, 0, 0}}, 0.02f);
    Ref<Object> added = nozzle.AddTo(car, "Fuel Nozzle");
    added->SetActive(false);
    return added;
}

TexturePtr AngryFacePicture() {
    static const TexturePtr face = PaintPicture(128, 128, [](Painter& p) {
        // The smaller disc over the dark one leaves a rim 5 wide.
        p.Disc({64, 64}, 62, Theme::kInk)
            .Disc({64, 64}, 57, LinearGradient({64, 0}, Theme::kBad, {64, 128}, Rgb(0xFFA23C)));
        // Mirrors eye and brow about the middle at x = 64: the eyes land at 43 and 85, and each
        // brow slants from its inner end at y = 52 to its outer end at y = 40.
        for (const float side : {-1.0f, 1.0f}) {
            p.Disc({64 + side * 21, 62}, 7, Theme::kInk)
                .Line({64 + side * 10, 52}, {64 + side * 36, 40}, 7, Theme::kInk);
        }
        p.Curve({42, 96}, {64, 74}, {86, 96}, 7, Theme::kInk);
    });
    return face;
}

Ref<Object> AngryFaceTemplate() {
    return BuildTemplate("Angry Face", [](Ref<Object> root) {
        const Material card{.texture = AngryFacePicture(),
                            .shading = Shading::Unlit,
                            .blend = Blend::Alpha,
                            .isTwoSided = true};
        // The card faces -z; being two-sided, it does not vanish when seen from behind.
        MeshBuilder(MakeMaterial(card)).Panel(kZero, {1.4f, 1.4f}, -kForward).AttachTo(root);
    });
}

}  // namespace kerb
