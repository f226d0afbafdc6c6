#pragma once

#include "platform/render/uidraw/GlyphAtlas.h"
#include "platform/ui/Label.h"

#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    FontWeight weight = FontWeight::Bold;
    float pixels = 24;  // pixels per em, as drawn
    float maxWidth = 0; // lines wrap at spaces to stay within this; 0: no wrapping
    TextAlign align = TextAlign::Centre;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    glm::vec2 pen{0}; // the glyph's origin on its baseline, from the block's top-left
};

// Text set in lines: each line ends at a line feed or, past maxWidth, at its last space (a
// word longer than the width runs over). Lines are aligned within the block's width; trailing
// blanks take no room.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs; // blank glyphs are left out
    glm::vec2 size{0};               // widest line × lines × line height
    int lines = 0;
    float scale = 1;                // drawn pixels per bucket pixel
    bool complete = true;           // false: the atlas ran out of room part of the way
    glm::vec2 inkMin{0}, inkMax{0}; // the outlines' bounds (without the distance field's margin)
};

TextBlock LayOutText(GlyphAtlas& atlas, std::string_view utf8, const TextStyle& style);

} // namespace engine
