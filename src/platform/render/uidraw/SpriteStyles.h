#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The outline a style layer draws.
enum class LayerShape {
    Rect,        // square corners
    RoundedRect, // corners of `corner` virtual pixels (at most half the shorter side)
    Circle,      // the largest circle centred in the layer's box
    Ring,        // that circle's rim, `thickness` of its diameter wide
    Glyph,       // text from the UI font (an icon), centred in the box
};

// How a layer is coloured.
enum class LayerTint {
    Sprite, // the sprite's colour times the layer's colour
    Fixed,  // the layer's colour; only the sprite's alpha applies
};

// One shape of a sprite's look. Layers draw in order, each over the one before.
struct StyleLayer {
    LayerShape shape = LayerShape::RoundedRect;
    // The layer's box as fractions of the widget's rectangle: left, top, right, bottom.
    glm::vec4 box{0, 0, 1, 1};
    glm::vec2 offset{0};     // virtual pixels, moves the box
    float grow = 0;          // virtual pixels added on every side of the box
    float corner = 14;       // RoundedRect corner radius, virtual pixels
    float thickness = 0.14f; // Ring width as a fraction of the diameter
    float outline = 0;       // > 0: only a rim this many virtual pixels wide is drawn
    float softness = 0;      // virtual pixels of blurred edge (drop shadows, glows)
    LayerTint tint = LayerTint::Sprite;
    glm::vec4 colour{1};
    // Brightens the top and darkens the bottom by this much (0..1): the glossy look of a
    // button. Negative shades the other way (a pressed or sunken look).
    float shading = 0;
    std::string glyph;       // LayerShape::Glyph: UTF-8 text
    float glyphSize = 0.55f; // of the box's shorter side
};

// A named look: layers drawn back to front over the widget's rectangle.
struct SpriteStyle {
    std::string name;
    std::vector<StyleLayer> layers;
};

// The look of a sprite name. Unknown names (and sprites without a name) draw as a plain
// rounded panel in the sprite's colour, DefaultSpriteStyle().
const SpriteStyle& FindSpriteStyle(std::string_view spriteName);
// Whether the table has this name.
bool HasSpriteStyle(std::string_view spriteName);
const SpriteStyle& DefaultSpriteStyle();
// Every style in the table, for tools and tests: the engine's own (plain shapes, panels, buttons,
// bars, the house adverts, notices and captions), then those added. A style stays where it is
// (references to it stay good) for the whole process.
const std::deque<SpriteStyle>& SpriteStyles();
// Adds looks to the table; a name already there takes the new look. Call it on the game's
// thread before the frame that draws them.
void AddSpriteStyles(std::vector<SpriteStyle> styles);

} // namespace engine
