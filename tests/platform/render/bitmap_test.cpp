/*
 * Checks that bitmaps survive being saved as PNG and decoded again, that damaged or oversized data
 * is refused, and that an SVG is fitted into a picture of another shape.
 */
#include "platform/render/bitmap.h"

#include <fstream>
#include <sstream>

#include "support/play.h"

namespace kerb {
namespace {

std::string PngOf(const Bitmap& bitmap) {
    const std::string path = ScratchFolder() / "picture.png";
    EXPECT_TRUE(SavePng(bitmap, path));
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(Bitmap, ComesBackFromAPngAsItWas) {
    Bitmap bitmap(5, 3, Rgb(0x102030, 0.5f));
    // One odd pixel in a corner of a picture that is not square would give away swapped axes or a
    // flip.
    bitmap.At(4, 0) = {255, 0, 0, 255};
    const std::optional<Bitmap> decoded = DecodeBitmap(PngOf(bitmap));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->pixels, bitmap.pixels);
}

TEST(Bitmap, RefusesWhatIsBrokenOrTooLarge) {
    const std::string png = PngOf(Bitmap(10, 10, kWhite));
    EXPECT_TRUE(DecodeBitmap(png, 100));
    // The limit counts pixels: 10 x 10 = 100 passes a limit of 100 but not 99.
    EXPECT_FALSE(DecodeBitmap(png, 99));
    for (const std::string& bytes :
         {std::string(), std::string("<html>404</html>"), png.substr(0, 40), std::string("\xFF\xD8\xFF")}) {
        EXPECT_FALSE(DecodeBitmap(bytes));
    }
}

TEST(Bitmap, CentresAnSvgOfOtherProportions) {
    const Bitmap bitmap =
        RasterizeSvg(R"(<svg width="2" height="2"><rect width="2" height="2" fill="red"/></svg>)", 30, 10);
    // The square grows to 10 x 10 and sits at columns 10 to 19, with clear columns on both sides.
    EXPECT_EQ(bitmap.At(15, 5), ToPixel(Rgb(0xFF0000)));
    EXPECT_EQ(bitmap.At(5, 5).a, 0);
    EXPECT_EQ(bitmap.At(25, 5).a, 0);
}

}  // namespace
}  // namespace kerb
