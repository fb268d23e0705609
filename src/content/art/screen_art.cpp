/*
 * Paints the small square pictures of the screens, each in a space of 100 by 100 units, so the
 * pixel count can change without touching a shape. SquarePicture sets up that space and hands the
 * painter to a function, in which later shapes cover earlier ones. The steering wheels, coin and
 * halo are kept in statics and shared by all callers, while the other functions ask PaintPicture
 * for a picture on each call.
 */
#include "content/art/screen_art.h"

#include "content/art/painter.h"
#include "content/ui/theme.h"

namespace kerb {
namespace {

/// Painted in a square of 100 units.
TexturePtr SquarePicture(int pixels, std::function<void(Painter&)> paint) {
    // The painting runs later, when the texture is first needed, so the function is moved into the
    // closure and not referred to.
    return PaintPicture(pixels, pixels, [paint = std::move(paint)](Painter& p) {
        paint(p.Whole({100, 100}));
    });
}

constexpr Vec2 kMiddle{50, 50};

void PaintSteeringWheel(Painter& p, const char* emblem) {
    const Paint spoke = LinearGradient({0, 42}, Rgb(0x566279), {0, 86}, Rgb(0x2B3342));
    p.Ring(kMiddle, 38.5f, 10.2f, kWhite.WithAlpha(0.35f));
    // The spokes end 37 units from the middle. The ink ring that follows spans 34 to 43 and hides
    // their blunt ends, so it has to come after them.
    p.Polygon({{13, 45},
               {38, 41},
               {62, 41},
               {87, 45},
               {87, 53},
               {64, 57},
               {56, 68},
               {54, 87},
               {46, 87},
               {44, 68},
               {36, 57},
               {13, 53}},
              spoke);
    p.Ring(kMiddle, 38.5f, 9, Theme::kInk).Ring(kMiddle, 38.5f, 5.5f, Theme::kPanel);
    p.Arc(kMiddle, 39.5f, 1.2f, -55, 55, kWhite.WithAlpha(0.14f));
    // Angles run clockwise from up, so 62 to 118 is centred on the right-hand side, and the
    // negative side mirrors it.
    for (const float side : {-1.0f, 1.0f}) p.Arc(kMiddle, 38.5f, 7, side * 62, side * 118, Theme::kRaised);
    p.Box({48, 7, 4, 9}, Theme::kYellow, 0.6f);
    p.Disc({50, 51}, 13.5f, Theme::kInk)
        .Ring({50, 51}, 10.5f, 1.2f, Theme::kYellow)
        .Icon(emblem, {50, 51}, 12, Theme::kYellow);
}

}  // namespace

TexturePtr SteeringWheelPicture(bool isBus) {
    const auto wheel = [](const char* emblem) {
        return SquarePicture(512, [emblem](Painter& p) { PaintSteeringWheel(p, emblem); });
    };
    static const TexturePtr taxi = wheel("local_taxi");
    static const TexturePtr bus = wheel("directions_bus");
    return isBus ? bus : taxi;
}

TexturePtr SpeedLimitPicture(bool isOn) {
    return SquarePicture(128, [isOn](Painter& p) {
        // When on, the ring spans 36 to 48. The disc of radius 37 laps under its inner edge by one
        // unit, so no gap shows between them.
        p.Ring(kMiddle, isOn ? 42 : 38, isOn ? 12 : 6, isOn ? Theme::kBad : Theme::kMuted);
        if (isOn) p.Disc(kMiddle, 37, Theme::kPaper);
        p.Text("60", kMiddle, 36, isOn ? Theme::kInk : Theme::kPaper, Font::Black);
    });
}

TexturePtr WiperPicture() {
    return SquarePicture(128, [](Painter& p) {
        const Vec2 hinge{50, 88};
        p.Arc(hinge, 62, 8, -42, 42, kWhite).Arc(hinge, 26, 8, -42, 42, kWhite);
        // These join the ends of the two arcs: 50 + 62 sin 42° is 91.5 and 88 - 62 cos 42° is 42.
        // A new radius or angle there needs new points here.
        p.Line({8.5f, 42}, {32.6f, 68.7f}, 8, kWhite).Line({91.5f, 42}, {67.4f, 68.7f}, 8, kWhite);
        p.Line({50, 80}, {62, 40}, 7, kWhite).Disc({50, 80}, 7, kWhite);
    });
}

TexturePtr CoinPicture() {
    static const TexturePtr picture = SquarePicture(128, [](Painter& p) {
        p.Disc(kMiddle, 48, Rgb(0xE09A00))
            .Disc(kMiddle, 39, Theme::kYellow)
            .Text("$", kMiddle, 54, Rgb(0xB87400), Font::Black);
    });
    return picture;
}

TexturePtr BadgePicture(std::string icon, Color color) {
    return SquarePicture(256, [icon = std::move(icon), color](Painter& p) {
        p.Disc(kMiddle, 49, color).Icon(icon, kMiddle, 60, Theme::kInk);
    });
}

TexturePtr HaloPicture() {
    // The middle serves as the radii too: 50 each way, so the glow fades out just at the edges.
    static const TexturePtr picture =
        SquarePicture(128, [](Painter& p) { p.Glow(kMiddle, kMiddle, kWhite); });
    return picture;
}

}  // namespace kerb
