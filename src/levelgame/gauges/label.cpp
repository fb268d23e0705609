/*
 * Turns times, counts and star totals into rows of glyph pictures cut from one atlas, and supplies
 * the buttons and screen rectangles that the menus are built from. Text goes character by
 * character through GetCharId to an index into the tables px, py, w and h, then through DrawNumber
 * to DrawImage, which works out the texture coordinates. Drawing and measuring read the same table
 * w, so centred text lines up only while both round alike.
 */
#include "levelgame/gauges/label.h"

#include <fmt/core.h>

#include "levelgame/state/core_settings.h"

namespace kerb {
namespace {

constexpr float kPressedShrink = 0.03f;  ///< of the size, on each side

int GlyphOf(char character) { return HUD_Label::GetCharId({&character, 1}); }

}  // namespace

int HUD_Label::GetCharId(std::string_view charValue) {
    if (charValue == "star") return kStarGlyph;
    if (charValue == "clock") return kClockGlyph;
    // The length is checked first because find also matches substrings: "12" would give 1, and an
    // empty text 0.
    const size_t id = charValue.size() == 1 ? kCharacters.find(charValue) : std::string_view::npos;
    return id == std::string_view::npos ? 0 : static_cast<int>(id);
}

std::string HUD_Label::TimeText(float secound, bool hour, bool mili) {
    const int whole = static_cast<int>(secound);
    // Rounding up to the next second would make a time look as if it had missed its star.
    const int hundredths = std::min(static_cast<int>(std::nearbyint((secound - whole) * 100)), 99);
    std::string text = hour ? fmt::format("{:02}:", whole / 3600) : "";
    // The minutes wrap at 60 whether or not the hours are shown, so 3725 seconds read 01:02:05
    // with them and 02:05 without.
    text += fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return mili ? fmt::format("{}.{:02}", text, hundredths) : text;
}

void HUD_Label::DrawImage(const Gui& gui, Vec2 at, Rect source, float scale) const {
    // Atlas rectangles count from the top and texture coordinates from the bottom: glyph 3, with
    // top 57 and height 56, starts at 1 - 113/256.
    const Rect uv{source.x / kAtlasSize, 1 - (source.y + source.height) / kAtlasSize,
                  source.width / kAtlasSize, source.height / kAtlasSize};
    gui.Picture({at.x, at.y, source.width * scale, source.height * scale}, star_texture, uv);
}

int HUD_Label::DrawChar(const Gui& gui, std::string_view charValue, int x, int y, float scale) const {
    return DrawNumber(gui, GetCharId(charValue), x, y, scale);
}

int HUD_Label::DrawNumber(const Gui& gui, int id, float x, float y, float scale) const {
    DrawImage(gui, {x, y}, {px[id], py[id], w[id], h[id]}, scale);
    return static_cast<int>(w[id] * scale);
}

void HUD_Label::DisplayTime(const Gui& gui, float secound, int x, int y, float scale, bool hour, bool center,
                            bool mili) const {
    const std::string text = TimeText(secound, hour, mili);
    DrawText(gui, text, center ? x - WidthOf(text, scale) / 2 : x, y, scale);
}

int HUD_Label::DisplayNumber(const Gui& gui, std::string_view str, int x, int y, float scale, bool center,
                             bool verticalCenter) const {
    float total = 0;
    // Sum and pen stay fractional here, unlike in WidthOf: "10" at scale 0.5 is 17.5 + 23.5 = 41
    // pixels, where WidthOf gives 17 + 23 = 40.
    for (const char digit : str) total += w[GlyphOf(digit)] * scale;

    float pen = center ? x - total / 2 : x;
    for (const char digit : str) {
        const int id = GlyphOf(digit);
        DrawNumber(gui, id, pen, verticalCenter ? y - h[id] * scale / 2 : y, scale);
        pen += w[id] * scale;
    }
    return static_cast<int>(total);
}

int HUD_Label::DisplayCarStars(const Gui& gui, std::string_view stars, int x, int y, float scale, bool center,
                               bool /*verticalCenter*/, bool right) const {
    // The character ^ has index 11 in kCharacters, which is kStarGlyph.
    const std::string text = fmt::format("^{}", stars);
    const int total = center || right ? WidthOf(text, scale) : 0;
    DrawText(gui, text, x - (right ? total : 0) - (center ? total / 2 : 0), y, scale);
    return total;
}

int HUD_Label::WidthOf(std::string_view text, float scale) {
    int total = 0;
    // Cuts each advance to whole pixels as DrawNumber does, because DrawText steps by those
    // values.
    for (const char character : text) total += static_cast<int>(w[GlyphOf(character)] * scale);
    return total;
}

void HUD_Label::DrawText(const Gui& gui, std::string_view text, int x, int y, float scale) const {
    for (const char character : text) x += DrawChar(gui, {&character, 1}, x, y, scale);
}

bool PictureButton(const Gui& gui, Rect area, const TexturePtr& picture, std::string_view name,
                   Rect touchArea) {
    // Only the face shrinks; the tap is tested on the full touchArea.
    gui.Picture(PressedFace(area, touchArea), picture);
    return gui.Tapped(touchArea, name);
}

Rect PressedFace(Rect area, Rect touchArea) {
    if (!Gui::IsHeld(touchArea)) return area;
    const Vec2 inset = area.Size() * kPressedShrink;
    return {area.x + inset.x, area.y + inset.y, area.width - 2 * inset.x, area.height - 2 * inset.y};
}

Rect AboutTheMiddle(float x, float y, float width, float height) {
    const float unit = CoreSettings::getScaleY();
    // Both axes take the vertical scale, so shapes keep their proportions, and an x of minus half
    // the width centres the rectangle.
    return {Screen::Size().x / 2 + x * unit, y * unit, width * unit, height * unit};
}

}  // namespace kerb
