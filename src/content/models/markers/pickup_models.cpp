/*
 * Models the pickups around the origin and the glow that goes behind them. Each model function
 * fills a MeshBuilder with painted solids and finishes it; all but the cash then get a symbol on
 * front and back through Emboss. A pose made with `At` lasts as long as the variable that holds
 * it, so the inner blocks end before Emboss works in the plain, unturned frame.
 */
#include "content/models/markers/pickup_models.h"

#include "content/art/painter.h"

namespace kerb {
namespace {

constexpr Color kGold = Rgb(0xFFC629);
constexpr Color kSteel = Rgb(0xDDE3EA);

/// A symbol on the front and the back of a model that is `depth` thick.
void Emboss(MeshBuilder& model, const char* icon, Color color, Vec3 middle, float size, float depth) {
    const TexturePtr picture = PaintPicture(128, 128, [=](Painter& p) {
        p.Icon(icon, {64, 64}, 128, color);
    });
    model.Use(MakeMaterial({.texture = picture, .shading = Shading::Unlit, .blend = Blend::Cutout}))
        .Paint(kWhite);
    // `depth` is the full thickness at the symbol, so half of it reaches the surface and 0.02 more
    // lifts the symbol clear of it.
    for (const Vec3 side : {kForward, -kForward})
        model.Panel(middle + side * (depth / 2 + 0.02f), Vec2(size), side);
}

/// Bright enough to be seen from afar, by night too.
const MaterialPtr& PrizeMaterial() {
    static const MaterialPtr material = MakeMaterial({.gloss = 0.4f, .emission = Rgb(0x302C20)});
    return material;
}

}  // namespace

Shape CoinModel() {
    MeshBuilder coin(PrizeMaterial());
    {
        // The lathe turns its profile about y; a quarter turn about x lays that axis along z, so
        // the coin's faces look forward and back.
        const auto upright = coin.At(kZero, {90, 0, 0});
        // The rim reaches 0.17 while the face lies at 0.1, hence a raised edge and the depth of
        // 0.2 given to Emboss.
        coin.Paint(kGold).Lathe({{0, -0.1f},
                                 {0.8f, -0.1f},
                                 {0.85f, -0.17f},
                                 {1, -0.14f},
                                 {1, 0.14f},
                                 {0.85f, 0.17f},
                                 {0.8f, 0.1f},
                                 {0, 0.1f}},
                                20);
    }
    Emboss(coin, "attach_money", Rgb(0x9A6400), kZero, 1.45f, 0.2f);
    return coin.Finish();
}

Shape CashBundleModel() {
    constexpr Vec3 kBundle{2.1f, 0.42f, 1.1f};
    MeshBuilder cash(PrizeMaterial());
    for (const float layer : {-1.0f, 0.0f, 1.0f}) {
        // Layers one bundle height apart just touch, at -0.42, 0 and 0.42, twisted by -14, 0 and
        // 14 degrees.
        const auto askew = cash.At({0, layer * kBundle.y, 0}, {0, layer * 14, 0});
        cash.Paint(Rgb(0x45C46E).Shaded(1 + 0.1f * layer)).BevelBox(kZero, kBundle, 0.05f);
        // The band is slightly larger than the bundle in height and depth, so it shows on the
        // outside.
        cash.Paint(Rgb(0xF5F1DC)).Box(kZero, {0.45f, kBundle.y + 0.02f, kBundle.z + 0.03f});
    }
    return cash.Finish();
}

Shape MoneyBagModel() {
    MeshBuilder bag(PrizeMaterial());
    {
        const auto flattened = bag.At(kZero, kZero, {1, 1, 0.7f});
        bag.Paint(Rgb(0xD9A55B))
            .Lathe({{0, -1.1f},
                    {0.8f, -1.05f},
                    {1.15f, -0.6f},
                    {1.1f, 0},
                    {0.7f, 0.6f},
                    {0.3f, 0.85f},
                    {0.62f, 1.35f},
                    {0, 1.2f}},
                   14);
        bag.Paint(kGold).Torus({0, 0.86f, 0}, 0.34f, 0.1f, 12, 5);
    }
    // The widest radius, 1.15, flattened by 0.7 is 0.805; a depth of 1.62 puts the symbol just
    // outside that.
    Emboss(bag, "attach_money", Rgb(0x4A3210), {0, -0.3f, 0}, 1.3f, 1.62f);
    return bag.Finish();
}

Shape JerrycanModel() {
    constexpr Color kRed = Rgb(0xF0482F);
    MeshBuilder can(PrizeMaterial());
    const Outline front{{-0.8f, -1}, {0.8f, -1}, {0.8f, 0.75f}, {-0.35f, 0.75f}, {-0.8f, 0.3f}};
    can.Paint(kRed).ExtrudeZ(RoundCorners(front, 0.16f, 2), -0.33f, 0.33f);
    can.Tube({{-0.2f, 0.7f, 0}, {-0.1f, 1.08f, 0}, {0.58f, 1.08f, 0}, {0.68f, 0.7f, 0}}, 0.1f);
    // The cap stands square on the slanted edge that cuts the can's upper left corner.
    can.Paint(kGold).Cylinder({-0.5f, 0.45f, 0}, {-0.85f, 0.82f, 0}, 0.17f, 8);
    Emboss(can, "local_gas_station", kWhite, {0.05f, -0.2f, 0}, 1.15f, 0.66f);
    return can.Finish();
}

Shape ToolboxModel() {
    constexpr Color kBlue = Rgb(0x2F8FE8);
    MeshBuilder box(PrizeMaterial());
    box.Paint(kBlue).BevelBox({0, -0.25f, 0}, {2.1f, 1.1f, 0.85f}, 0.08f);
    box.Paint(kBlue.Shaded(0.75f)).BevelBox({0, 0.42f, 0}, {2.18f, 0.34f, 0.92f}, 0.12f);
    box.Paint(kSteel).Tube({{-0.5f, 0.55f, 0}, {-0.42f, 0.92f, 0}, {0.42f, 0.92f, 0}, {0.5f, 0.55f, 0}},
                           0.08f);
    // The symbol reaches up to 0.155 and so stays below the lid, which starts at 0.25 and juts out
    // further than the box.
    Emboss(box, "build", kWhite, {0, -0.27f, 0}, 0.85f, 0.85f);
    return box.Finish();
}

Shape PickupGlow(Color color) {
    // The rays are painted white and only once; the colour comes from the material made for each
    // call.
    static const TexturePtr rays = PaintPicture(128, 128, [](Painter& p) {
        p.Fill(Paint([](Vec2 point) {
            const Vec2 fromMiddle = point / 64.0f - 1.0f;
            // Ten waves around the circle make ten rays.
            const float ray = SmoothStep(-0.3f, 0.6f, std::cos(10 * std::atan2(fromMiddle.y, fromMiddle.x)));
            const float fade = SmoothStep(1, 0.15f, Length(fromMiddle));
            // On a ray the alpha follows `fade`, between rays its square: where `fade` is 0.5 that
            // gives 0.4 and 0.2. The centre is therefore an even glow that splits into rays
            // further out.
            return kWhite.WithAlpha(fade * Lerp(fade, 1, ray) * 0.8f);
        }));
    });
    const MaterialPtr light =
        MakeMaterial({.color = color, .texture = rays, .shading = Shading::Unlit, .blend = Blend::Additive});
    // Seen from -z, a panel at z = 1.2 lies behind the pickup.
    return MeshBuilder(light).Panel({0, 0, 1.2f}, {6, 6}, -kForward).Finish();
}

}  // namespace kerb
