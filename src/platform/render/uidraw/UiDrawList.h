#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <vector>

namespace engine {

// One corner of a UI quad, as the overlay's shader reads it. Shapes are drawn from a signed
// distance worked out per pixel (sharp at any size, antialiased, soft edges for shadows);
// glyphs from the distance field in the glyph atlas.
struct UiVertex {
    glm::vec2 position{0}; // window pixels, y down
    glm::vec2 local{0};    // shapes: pixels from the shape's centre; glyphs: atlas coordinates
    glm::u8vec4 colour{0}; // straight (not premultiplied) alpha
    // Shapes: half width, half height, corner radius, rim width (0: filled), in pixels.
    // Glyphs: pixels per unit of the atlas value, edge blur in pixels, outline grow in pixels.
    glm::vec4 shape{0};
    // x: 0 shape, 1 glyph; y: radial fill amount (negative: not filled radially);
    // z: shape edge softness in pixels.
    glm::vec3 kind{0};
};

inline constexpr float kShapeQuad = 0;
inline constexpr float kGlyphQuad = 1;

// A frame's UI as quads (four vertices each, drawn as two triangles), back to front.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    int glyphQuads = 0;

    int quads() const { return static_cast<int>(vertices.size() / 4); }
    bool empty() const { return vertices.empty(); }
    void Clear() {
        vertices.clear();
        glyphQuads = 0;
    }
};

} // namespace engine
