/*
 * Draws white shapes on a 64 by 64 canvas and sums the alpha of the result, so smoothed edges must
 * add up to the exact geometric area. It also checks the colour stored under soft edges and the
 * wrap of the tiling noise.
 */
#include "content/art/painter.h"

#include "support/play.h"

namespace kerb {
namespace {

float PaintedArea(const Painter& painter) {
    float area = 0;
    for (const Pixel pixel : painter.Finish().pixels) area += ToColor(pixel).a;
    return area;
}

TEST(Painter, SmoothEdgesKeepTheAreaOfAShape) {
    const auto blank = [] { return Painter(64, 64); };
    EXPECT_NEAR(PaintedArea(blank().Box({10.3f, 10.6f, 20.5f, 0.5f}, kWhite)), 10.25f, 0.1f);
    EXPECT_NEAR(PaintedArea(blank().Disc({30.2f, 31.7f}, 20, kWhite)), kPi * 400, 2);
    EXPECT_NEAR(PaintedArea(blank().Ring({32, 32}, 20, 3, kWhite)), 2 * kPi * 20 * 3, 2);
    EXPECT_NEAR(PaintedArea(blank().Polygon({{4, 4}, {54, 4}, {24, 24}, {4, 54}}, kWhite)), 1000, 2);
    // Centred on a corner, a quarter of the disc stays on the canvas: 400 pi / 4 = 100 pi. With
    // Tiling the other three quarters wrap round and the full area returns.
    EXPECT_NEAR(PaintedArea(blank().Disc({0, 0}, 20, kWhite)), kPi * 100, 2);
    EXPECT_NEAR(PaintedArea(blank().Tiling().Disc({0, 0}, 20, kWhite)), kPi * 400, 2);
    EXPECT_NEAR(PaintedArea(blank().Within({16, 16, 8, 8}, {1, 1}).Disc({0.5f, 0.5f}, 5, kWhite)), 64, 0.1f);
}

TEST(Painter, LeavesNoDarkFringeAroundAShape) {
    const Bitmap picture = Painter(16, 16).Disc({8, 8}, 3.3f, Rgb(0xFF8000)).Finish();
    // Even fully transparent pixels must carry the shape's colour, since filtering would otherwise
    // blend black into the edge.
    for (const Pixel pixel : picture.pixels) ASSERT_EQ(pixel, (Pixel{255, 128, 0, pixel.a}));
}

TEST(Painter, NoiseHasNoSeam) {
    for (float v = 0; v < 1; v += 0.1f) {
        EXPECT_NEAR(TileNoise({0.9999f, v}, 5, 3), TileNoise({0, v}, 5, 3), 1e-3f);
        EXPECT_NEAR(TileNoise({v, 0.9999f}, 5, 3), TileNoise({v, 0}, 5, 3), 1e-3f);
    }
}

}  // namespace
}  // namespace kerb
