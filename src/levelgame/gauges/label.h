#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/gui.h"

namespace kerb {

/// Draws numbers from an atlas of digits and signs. Positions are in pixels from the top left, and `scale`
/// multiplies the atlas's pixels.
class HUD_Label : public Component {
public:
    static constexpr int kAtlasSize = 256;
    static constexpr int kGlyphCount = 17;
    static constexpr int kStarGlyph = 11;
    static constexpr int kClockGlyph = 13;
    /// The glyphs in the order of their ids. The clock has no character, and goes by the word "clock".
    static constexpr std::string_view kCharacters{"0123456789+^:\0.,s", kGlyphCount};

    /// Each glyph's rectangle in the atlas, from its top left. `w` is also the advance.
    static constexpr float px[kGlyphCount]{52, 99,  134, 0,   40,  87,  127, 0,  42,
                                           90, 137, 0,   176, 176, 201, 225, 225};
    static constexpr float py[kGlyphCount]{0,   0,   0, 57,  57, 57,  57,  113, 113,
                                           113, 113, 0, 113, 48, 113, 113, 0};
    static constexpr float w[kGlyphCount]{47, 35, 40, 39, 49, 38, 47, 41, 44, 47, 39, 51, 25, 49, 24, 27, 29};
    static constexpr float h[kGlyphCount]{56, 56, 56, 56, 56, 55, 56, 56, 56, 56, 56, 56, 56, 65, 56, 65, 56};

    TexturePtr star_texture;  ///< the atlas

    /// Whatever the atlas lacks is a zero.
    static int GetCharId(std::string_view charValue);
    /// "01:02:05.25", with the hours and the hundredths if they are asked for.
    static std::string TimeText(float secound, bool hour, bool mili);

    void DrawImage(const Gui& gui, Vec2 at, Rect source, float scale) const;
    /// Both return the advance.
    int DrawChar(const Gui& gui, std::string_view charValue, int x, int y, float scale) const;
    int DrawNumber(const Gui& gui, int id, float x, float y, float scale) const;

    void DisplayTime(const Gui& gui, float secound, int x, int y, float scale, bool hour, bool center,
                     bool mili) const;
    /// Returns the width.
    int DisplayNumber(const Gui& gui, std::string_view str, int x, int y, float scale, bool center,
                      bool verticalCenter) const;
    /// A star and a number. Returns the width if it had to be measured, else 0. Every glyph stands on `y`,
    /// whatever `verticalCenter` asks.
    int DisplayCarStars(const Gui& gui, std::string_view stars, int x, int y, float scale, bool center,
                        bool verticalCenter, bool right) const;

private:
    static int WidthOf(std::string_view text, float scale);
    void DrawText(const Gui& gui, std::string_view text, int x, int y, float scale) const;
};

/// A screen that draws at a depth of its own.
class HUD_Settings : public Component {
public:
    int depth = 0;
};

/// A picture that is a button, and gives way under a finger. True when it is tapped within `touchArea`.
bool PictureButton(const Gui& gui, Rect area, const TexturePtr& picture, std::string_view name,
                   Rect touchArea);
inline bool PictureButton(const Gui& gui, Rect area, const TexturePtr& picture, std::string_view name) {
    return PictureButton(gui, area, picture, name, area);
}
/// Where a button's face is drawn: a little smaller while `touchArea` is held.
Rect PressedFace(Rect area, Rect touchArea);

/// A rectangle in the units of the level game's screens, which are 1200 high, with `x` counted from the
/// screen's middle. The result is in pixels.
Rect AboutTheMiddle(float x, float y, float width, float height);

}  // namespace kerb
