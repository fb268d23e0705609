// Glyphs and round corners, made for the size in pixels at which they are seen and kept in one texture.
#pragma once

#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace kerb {

/// A white shape with a clear margin, somewhere in a texture.
struct Stamp {
    TexturePtr texture;
    Rect uv;
    Rect pixels;  ///< where it lies, y up: from a glyph's pen, or from the tip of a corner
};

const Stamp& GlyphStamp(Font font, char32_t character, float pixels, float shift);
/// The bottom left corner of a box, reaching in to where the shape no longer changes. `outline` 0 is solid.
const Stamp& CornerStamp(float radius, float outline, float blur);

}  // namespace kerb
