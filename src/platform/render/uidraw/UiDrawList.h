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

// A run of quads of one kind, drawn by one draw call.
struct UiBatch {
    bool glyphs = false;
    int firstQuad = 0;
    int quads = 0;
    bool swept = false; // shapes filled radially (their own, dearer shader)
};

// A frame's UI as quads (four vertices each, drawn as two triangles), back to front. Until
// BatchByKind runs there is one batch of everything, in drawing order.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    int glyphQuads = 0;
    std::vector<UiBatch> batches;

    int quads() const { return static_cast<int>(vertices.size() / 4); }
    bool empty() const { return vertices.empty(); }
    void Clear() {
        vertices.clear();
        glyphQuads = 0;
        batches.clear();
    }
};

// Regroups the quads into runs of shapes and runs of glyphs, so that each kind is drawn by
// its own (cheaper) shader, with as few runs as the picture allows: a shape moves ahead of
// the glyphs before it unless it overlaps one of them, so everything that overlaps is still
// drawn in its order. Radially filled shapes go at the end of their run of shapes when
// nothing later in it overlaps them (else the run is cut round them). Fills `batches`.
void BatchByKind(UiDrawList& list);

} // namespace engine
