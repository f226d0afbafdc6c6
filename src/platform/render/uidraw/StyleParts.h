#pragma once

// The pieces looks are made of: layers with a shadow, a rim, a sheen or a glyph, for the
// engine's own styles and the game's alike.

#include "platform/render/uidraw/SpriteStyles.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::style {

inline constexpr float kPill = 1e4f; // a corner radius that rounds the short sides fully
inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kGlass{0.06f, 0.08f, 0.12f, 0.72f};
inline constexpr glm::vec4 kTrack{0, 0, 0, 0.45f};

inline StyleLayer Layer(LayerShape shape, glm::vec4 colour = kWhite,
                        LayerTint tint = LayerTint::Sprite) {
    StyleLayer l;
    l.shape = shape;
    l.colour = colour;
    l.tint = tint;
    return l;
}

inline StyleLayer Box(StyleLayer l, glm::vec4 box) {
    l.box = box;
    return l;
}

inline StyleLayer Rounded(float corner, glm::vec4 colour = kWhite,
                          LayerTint tint = LayerTint::Sprite) {
    StyleLayer l = Layer(LayerShape::RoundedRect, colour, tint);
    l.corner = corner;
    return l;
}

inline StyleLayer Shaded(StyleLayer l, float shading) {
    l.shading = shading;
    return l;
}

// A soft shadow under a shape: the same outline, dropped and blurred.
inline StyleLayer DropShadow(LayerShape shape, float corner, float drop = 4, float blur = 8,
                             float alpha = 0.35f) {
    StyleLayer l = Layer(shape, {0, 0, 0, alpha}, LayerTint::Fixed);
    l.corner = corner;
    l.offset = {0, drop};
    l.softness = blur;
    l.grow = blur * 0.25f;
    return l;
}

// A thin light rim round a shape, so it reads against any background.
inline StyleLayer Rim(LayerShape shape, float corner, float width = 1.5f, float alpha = 0.22f) {
    StyleLayer l = Layer(shape, {1, 1, 1, alpha}, LayerTint::Fixed);
    l.corner = corner;
    l.outline = width;
    return l;
}

// A glossy band over the top of a shape.
inline StyleLayer Sheen(LayerShape shape, float corner, float alpha = 0.14f) {
    StyleLayer l = Layer(shape, {1, 1, 1, alpha}, LayerTint::Fixed);
    l.corner = corner;
    l.box = {0.06f, 0.08f, 0.94f, 0.48f};
    return l;
}

inline StyleLayer Glyph(std::string text, float size = 0.55f, glm::vec4 colour = kWhite,
                        LayerTint tint = LayerTint::Sprite) {
    StyleLayer l = Layer(LayerShape::Glyph, colour, tint);
    l.glyph = std::move(text);
    l.glyphSize = size;
    return l;
}

inline SpriteStyle Style(std::string name, std::vector<StyleLayer> layers) {
    return {std::move(name), std::move(layers)};
}

} // namespace engine::style
