/*
 * Measures text and renders glyphs with FreeType. Characters() turns text into code points, or an
 * icon's name into one; the measuring and rendering functions open a font on first use.
 * GlyphAdvance(), CapHeight(), RenderGlyph() and IconCharacter() each lock one mutex that a thread
 * cannot take twice, so code that holds it must not call them, while Open() counts on its caller
 * holding it.
 */
#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/device/log.h"
#include "platform/scene/fault.h"

namespace kerb {
namespace {

constexpr char32_t kUnreadable = 0xFFFD;

/// Pictures are painted on several threads at once, and a font file is one state that any text changes.
std::mutex fontsInUse;

/// In the order of Font, where their Debian packages put them.
constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Black.otf",
    "/usr/share/fonts/opentype/inter/Inter-BlackItalic.otf",
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-BoldItalic.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

/// A font file, opened when first needed. A missing one is reported once and has no glyphs.
struct Typeface {
    FT_Face face = nullptr;
    bool wasOpened = false;
    float capHeight = 1;
    std::unordered_map<char32_t, float> advances;

    /// The character's measures in ems, or nothing but zeros.
    std::pair<float, float> AdvanceAndHeight(char32_t character) const {
        // Unscaled measures come in font units: 1400 of 2800 to the em is 0.5.
        if (!face || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) return {0, 0};
        const float em = face->units_per_EM;
        return {face->glyph->metrics.horiAdvance / em, face->glyph->metrics.horiBearingY / em};
    }
};

Typeface& Open(Font font) {
    static FT_Library library = nullptr;
    static std::array<Typeface, kFontFiles.size()> typefaces;

    const auto index = static_cast<size_t>(font);
    Typeface& typeface = typefaces[index];
    // Marked before the attempt, so a font that fails to open is neither tried nor reported again.
    if (std::exchange(typeface.wasOpened, true)) return typeface;

    if (!library) FT_Init_FreeType(&library);
    if (FT_New_Face(library, kFontFiles[index], 0, &typeface.face) != 0) {
        ReportProblem("cannot open the font {}", kFontFiles[index]);
    }
    if (font != Font::Icons)
        typeface.capHeight = typeface.AdvanceAndHeight(font == Font::Meter ? U'8' : U'H').second;
    return typeface;
}

using IconTable = std::map<std::string, char32_t, std::less<>>;

/// The package lists its symbols in lines such as `"local_taxi": e559,`.
IconTable ReadIconNames() {
    IconTable icons;
    std::ifstream file(kIconNamesFile);
    for (std::string line; std::getline(file, line);) {
        const size_t open = line.find('"');
        const size_t close = line.find("\": ");
        if (close == line.npos || open >= close) continue;
        // In the line quoted above `open` is 0 and `close` is 11, so the name has 10 characters
        // and the number starts at 14; strtoul() stops at the comma.
        icons[line.substr(open + 1, close - open - 1)] = std::strtoul(line.c_str() + close + 3, nullptr, 16);
    }
    if (icons.empty()) ReportProblem("cannot read the names of the icons from {}", kIconNamesFile);
    return icons;
}

char32_t IconCharacter(std::string_view name) {
    const std::scoped_lock lock(fontsInUse);
    static IconTable icons = ReadIconNames();
    auto found = icons.find(name);
    if (found == icons.end()) {
        ReportFault("Font", fmt::format("there is no icon named \"{}\"", name));
        // An unknown name is kept as a space, so that asking again finds it and reports nothing.
        found = icons.emplace(name, U' ').first;
    }
    return found->second;
}

/// Takes the first character off a UTF-8 text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading one bits tell the length: none for ASCII, 2 to 4 for a sequence of so many
    // bytes, 1 for a byte that cannot start one.
    const int length = std::countl_one(lead);
    // Taken off before any check, so that broken text still gets shorter and the loop in
    // Characters() ends.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;

    // For the bytes C3 A9 the mask 1F leaves 3, and 3 << 6 | 29 gives E9, all in hexadecimal.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and begins the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kUnreadable;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

GlyphImage RenderGlyph(Font font, char32_t character, float pixels, float shift) {
    const std::scoped_lock lock(fontsInUse);
    const FT_Face face = Open(font).face;
    // FreeType takes sizes in 64ths of a point; at 72 dots an inch a point is a pixel, so 20.5
    // pixels are 1312.
    if (!face || FT_Set_Char_Size(face, 0, std::lround(pixels * 64), 72, 72) != 0) return {};

    FT_Vector offset{std::lround(shift * 64), 0};
    // The face keeps its transform, so the shift is set for each glyph, also when it is 0.
    FT_Set_Transform(face, nullptr, &offset);
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};

    const FT_Bitmap& shape = face->glyph->bitmap;
    GlyphImage glyph{static_cast<int>(shape.width),
                     static_cast<int>(shape.rows),
                     face->glyph->bitmap_left,
                     face->glyph->bitmap_top,
                     {}};
    for (int y = 0; y < glyph.height; ++y) {
        const uint8_t* row = shape.buffer + y * shape.pitch;
        // Copied row by row, as `pitch` may be wider than the glyph, and copied at all because the
        // next load reuses this bitmap.
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}

float GlyphAdvance(Font font, char32_t character) {
    const std::scoped_lock lock(fontsInUse);
    Typeface& typeface = Open(font);
    const auto [entry, isNew] = typeface.advances.try_emplace(character);
    // A measure of 0 is cached too, so a character that failed is not loaded again.
    if (isNew) entry->second = typeface.AdvanceAndHeight(character).first;
    return entry->second;
}

float CapHeight(Font font) {
    const std::scoped_lock lock(fontsInUse);
    return Open(font).capHeight;
}

float TextWidth(std::string_view text, float size, Font font) {
    float width = 0;
    for (const char32_t character : Characters(text, font)) width += GlyphAdvance(font, character);
    return width * size;
}

std::u32string Characters(std::string_view text, Font font) {
    if (font == Font::Icons && !text.empty()) return {IconCharacter(text)};
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

}  // namespace kerb
