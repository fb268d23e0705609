// The typefaces: Inter for words, DSEG for meters, Material Icons for symbols. Sizes are the height of an em.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kerb {

enum class Font { Regular, SemiBold, Bold, Black, BlackItalic, Meter, Icons };

enum class Align { Left, Center, Right };

/// One character as shades of coverage, top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< pixels from the pen to the first column
    int top = 0;   ///< pixels from the baseline up to the first row
    std::vector<uint8_t> coverage;
};

/// `shift` moves the shape right by a fraction of a pixel.
GlyphImage RenderGlyph(Font font, char32_t character, float pixels, float shift = 0);
/// How far the pen moves on, in ems.
float GlyphAdvance(Font font, char32_t character);
/// The height of the capitals (of a symbol's square), in ems.
float CapHeight(Font font);
float TextWidth(std::string_view text, float size, Font font);

/// The characters of a UTF-8 text. In Font::Icons the text is the name of one symbol, such as "local_taxi".
std::u32string Characters(std::string_view text, Font font);

}  // namespace kerb
