/*
 * Builds the scooter's body as one mesh: two lofted shells, then saddle, steering column, lamps
 * and mirrors. Paint holds until the next Paint call, so the order of the calls decides the
 * colours. Positions hang on the shared seat, axle and lamp constants, which the traffic model
 * uses too.
 */
#include "content/models/vehicles/scooter.h"

namespace kerb {

MeshBuilder BuildScooterBody() {
    constexpr Color kPaint = Rgb(0x63D1C1);
    constexpr Color kChrome = Rgb(0xD4D9E0);
    // 1.2 + 0.6 gives a height of 1.8 and -0.1 + 0.75 a z of 0.65, so a moved seat takes the bars,
    // column, headlamp and mirrors with it.
    constexpr Vec3 kHandlebar = kScooterRiderSeat + Vec3{0, 0.6f, 0.75f};
    const auto cowl = [](float z, float y, Vec2 size) {
        return AcrossZ(SquircleOutline(size, 2.6f, 10), {0, y, z});
    };
    const auto shield = [](float y, float z, float width) {
        return AcrossY({{-width, -0.1f},
                        {-width * 0.6f, 0.06f},
                        {0, 0.16f},
                        {width * 0.6f, 0.06f},
                        {width, -0.1f},
                        {0, -0.04f}},
                       {0, y, z});
    };
    MeshBuilder body(GlossyMaterial());
    body.Crease(70).Paint(kPaint);
    body.Loft({cowl(-1.42f, 0.68f, {0.3f, 0.3f}), cowl(-1.1f, 0.74f, {0.78f, 0.62f}),
               cowl(-0.5f, 0.74f, {0.8f, 0.68f}), cowl(0.05f, 0.74f, {0.46f, 0.66f})});
    body.Loft({shield(0.34f, 0.62f, 0.4f), shield(0.62f, 0.82f, 0.45f), shield(1.25f, 0.86f, 0.42f),
               shield(1.62f, 0.74f, 0.2f)});
    body.Ellipsoid({0, 0.62f, kScooterAxles.front}, {0.2f, 0.2f, 0.45f}, 8)
        .Ellipsoid(kHandlebar, {0.28f, 0.13f, 0.2f}, 8);
    body.Paint(Rgb(0x2B2E34)).Box({0, 0.38f, 0.3f}, {0.78f, 0.1f, 0.8f});
    body.Cylinder(kHandlebar - kRight * 0.46f, kHandlebar + kRight * 0.46f, 0.04f, 5);
    body.Paint(Rgb(0x7A4B2A)).BevelBox({0, 1.13f, -0.45f}, {0.5f, 0.18f, 1.2f}, 0.07f);
    body.Paint(kChrome).Cylinder({0, kScooterAxles.radius, kScooterAxles.front}, kHandlebar, 0.05f, 5,
                                 Caps::None);
    body.Paint(kWhite).Cone(kHandlebar + kForward * 0.1f, kHandlebar + kForward * 0.23f, 0.09f, 0.12f, 8,
                            Caps::End);
    // Zeroing x turns the right-hand lamp position into one lens across the middle. It ends at z
    // -1.41, so the lit lamps, which reach -1.45, stand out behind it.
    body.Paint(Rgb(0xA81418)).Box(kScooterTailLamp * Vec3{0, 1, 1} + kForward * 0.09f, {0.36f, 0.12f, 0.16f});
    body.Mirrored([&] {
        const Vec3 mirror = kHandlebar + Vec3{0.38f, 0.32f, 0.04f};
        body.Paint(kChrome)
            .Cylinder(kHandlebar + kRight * 0.22f, mirror, 0.014f, 3, Caps::None)
            .Box(mirror, {0.16f, 0.11f, 0.03f});
    });
    return body;
}

}  // namespace kerb
