/*
 * Draws the dressing panels' button pictures in code. Faces and slot icons are put together as SVG
 * shapes on a 24 by 24 grid, wrapped into a document by IconOf and rasterised into a texture; the
 * choice plate is painted directly. Shapes are stacked in the order they are appended, so later
 * ones cover earlier ones.
 */
#include "content/scenes/career/opening/dressing_icons.h"

#include <fmt/core.h>

#include "content/art/painter.h"
#include "content/models/people/wardrobe.h"
#include "content/ui/theme.h"

namespace kerb {
namespace {

constexpr int kIconPixels = 160;

/// Outlines in a square of 24, in the order of the slots.
constexpr const char* kSlotPaths[] = {
    "M8 3 L1.5 7 L4 11.5 L6.5 10.2 V21 H17.5 V10.2 L20 11.5 L22.5 7 L16 3 Q12 7.5 8 3 Z",
    "M6.5 2 H17.5 V4 H6.5 Z M6.4 5 H17.6 L19.5 22 H14 L12 10.5 L10 22 H4.5 Z",
    "M2 7 Q6 10 9 6 Q13 12.5 19 13 Q22.5 13.5 22.5 16 H2 Z M2 17 H22.5 V18 Q22.5 19.5 21 19.5 H3.5 Q2 19.5 2 "
    "18 Z",
    "M12 2 C5 2 3 7 3 12 V21 H8 Q5.5 17 6 12 Q12 11.5 15 7 Q16 10 18 12 Q18.5 17 16 21 H21 V12 C21 7 19 2 12 "
    "2 Z",
    "M3 4 H5 Q5.5 10 8 10.5 Q10.5 8 12 9.6 Q13.5 8 16 10.5 Q18.5 10 19 4 H21 Q22.5 19 12 22 Q1.5 19 3 4 Z "
    "M8.5 13 Q12 17.5 15.5 13 Z",
    "M6 13 L7.5 6 Q8 4 12 5.5 Q16 4 16.5 6 L18 13 Z M5.8 14.5 H18.2 L23 13.5 Q22 19 12 19 Q2 19 1 13.5 Z",
    "M1 8 H23 V10.5 H22 Q22 17 17.5 17 Q13.5 17 12.8 11 H11.2 Q10.5 17 6.5 17 Q2 17 2 10.5 H1 Z",
    "M9 1 H15 L15.8 5.6 Q12 3.6 8.2 5.6 Z M9 23 H15 L15.8 18.4 Q12 20.4 8.2 18.4 Z "
    "M12 5.6 C20.5 5.6 20.5 18.4 12 18.4 C3.5 18.4 3.5 5.6 12 5.6 Z M11.2 8 V12.8 H15.4 V11.3 H12.7 V8 Z",
    "M8 3 H16 V7 H14.4 V4.6 H9.6 V7 H8 Z M3 7 H21 Q22 7 22 8 V12.5 H14 V11.5 H10 V12.5 H2 V8 Q2 7 3 7 Z "
    "M2 13.7 H10 V15.5 H14 V13.7 H22 V19.5 Q22 20.5 21 20.5 H3 Q2 20.5 2 19.5 Z",
    "M7 2 H17 L17.6 4 H19 V6.2 H5 V4 H6.4 Z M6 7.4 H18 L16.3 22 H7.7 Z M12 11.4 C8.2 11.4 8.2 17 12 17 C15.8 "
    "17 15.8 11.4 12 11.4 Z",
    "M2.5 13 C2.5 -1.5 21.5 -1.5 21.5 13 V19 Q21.5 21.5 19 21.5 H15.5 V13 H19.3 C19.3 1.5 4.7 1.5 4.7 13 "
    "H8.5 V21.5 H5 Q2.5 21.5 2.5 19 Z",
};

// Writes two lower-case digits per channel, so 255, 0, 128 becomes #ff0080. Alpha is dropped,
// which means a translucent colour comes out opaque.
std::string Hex(Color color) {
    const Pixel p = ToPixel(color);
    return fmt::format("#{:02x}{:02x}{:02x}", p.r, p.g, p.b);
}

// With the even-odd rule an outline inside another one cuts a hole, whichever way round it is
// drawn. The slot outlines rely on this for their inner details.
std::string Path(std::string_view outline, std::string_view fill) {
    return fmt::format(R"(<path fill-rule="evenodd" d="{}" fill="{}"/>)", outline, fill);
}

std::string Oval(Vec2 center, Vec2 radii, Color color) {
    return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"/>)", center.x, center.y, radii.x,
                       radii.y, Hex(color));
}

// The 24 units are spread over 160 pixels, about 6.7 pixels each. Rasterising at the final size
// keeps the edges sharp, as the result is painted one to one.
TexturePtr IconOf(const std::string& shapes) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)" + shapes +
        "</svg>";
    // The text is captured by value, so the painter doesn't depend on this function's local
    // variable.
    return PaintPicture(kIconPixels, kIconPixels, [svg](Painter& p) {
        p.Picture(RasterizeSvg(svg, kIconPixels, kIconPixels), {0, 0, kIconPixels, kIconPixels});
    });
}

}  // namespace

// Builds the face from back to front: long hair for a woman, shoulders, neck, ears, head,
// features, and the front hair last. skinId indexes kFaces without a check, so it must be a valid
// entry. Entry 0 gets chestnut hair and the rest get raven.
TexturePtr DriverFaceIcon(Sex sex, int skinId) {
    const figure::Face& face = figure::kFaces[skinId];
    const bool isWoman = sex == Sex::Woman;
    const std::string hair = Hex(skinId == 0 ? figure::dye::kChestnut : figure::dye::kRaven);
    std::string shapes =
        isWoman ? Path("M12 1 C4 1 3 8 3.5 13 Q3.5 18 2.5 21 H21.5 Q20.5 18 20.5 13 C21 8 20 1 12 1 Z", hair)
                : "";
    shapes += Path("M3.5 24 Q4 20.3 10 20 H14 Q20 20.3 20.5 24 Z", Hex(Theme::kYellow));
    shapes += Oval({12, 19}, {2.4f, 3}, face.skin.Shaded(0.84f));
    // The ears come before the head on purpose. The left one spans 4.4 to 6.8 and the head begins
    // at 12 - 6.3 = 5.7, so the head hides the inner part and only a rim sticks out.
    for (const float x : {5.6f, 18.4f}) shapes += Oval({x, 12}, {1.2f, 1.7f}, face.skin.Shaded(0.92f));
    shapes += Oval({12, 11.4f}, {6.3f, 7.9f}, face.skin);
    for (const float x : {9.3f, 14.7f}) {
        // White and iris both scale with eyeOpening, so the iris never grows taller than the
        // white: at 0.8 their half heights are 0.88 and 0.76.
        shapes += Oval({x, 11.4f}, {1.45f, 1.1f * face.eyeOpening}, kWhite) +
                  Oval({x, 11.4f}, {0.8f, 0.95f * face.eyeOpening}, face.iris.Shaded(0.6f));
        shapes += Oval({x, 9.4f}, {1.5f, isWoman ? 0.25f : 0.42f}, face.brows);
    }
    shapes += Oval({12, 13.6f}, {0.9f, 0.55f}, face.skin.Shaded(0.86f));
    shapes += Path("M9.6 15.4 Q12 16.2 14.4 15.4 Q12 18.6 9.6 15.4 Z", isWoman ? "#c23a4c" : "#8a4038");
    // The same hair colour as the back hair, drawn last so that it lies over the forehead.
    shapes +=
        Path(isWoman ? "M5.2 12 C4 0 20 0 18.8 12 Q17.5 8 14.5 5.8 Q11 8.5 6.5 8.6 Z"
                     : "M5.5 11 C3 3 8 0.8 13 1.3 C19 1 20.5 5 18.5 11 L17.3 7 Q12 8 8.5 5.8 L6.7 7.5 Z",
             hair);
    return IconOf(shapes);
}

TexturePtr DressingSlotIcon(PlayerCustomise::Element slot, IconFinish finish) {
    // The slots count from 1 and the table from 0. With eleven outlines the valid values are 1 to
    // 11; nothing checks this, and a slot of 0 would read before the table.
    const char* outline = kSlotPaths[static_cast<int>(slot) - 1];
    if (finish == IconFinish::Flat) return IconOf(Path(outline, Hex(Theme::kPaper)));
    // The shaded look draws the outline twice: a darker copy moved by 0.7 and 0.9 units, roughly 5
    // and 6 pixels to the right and down, then the yellow one over it. The darker edge that
    // remains visible gives it depth.
    return IconOf("<g transform=\"translate(0.7 0.9)\">" + Path(outline, "#a87400") + "</g>" +
                  Path(outline, Hex(Theme::kYellow)));
}

// Both states share the plate's shape and its lower colour. A selected plate has a lighter top and
// a yellow frame, whose corner radius of 36 must match the box so that the two line up.
TexturePtr ChoicePlate(bool isSelected) {
    return PaintPicture(192, 192, [isSelected](Painter& p) {
        constexpr Rect kPlate{2, 2, 188, 188};
        p.Box(kPlate,
              LinearGradient({0, 0}, isSelected ? Rgb(0x7C8DAB) : Rgb(0x55627A), {0, 192}, Theme::kRaised),
              36);
        if (isSelected) p.Frame(kPlate, 9, Theme::kYellow, 36);
    });
}

}  // namespace kerb
