#pragma once

#include "platform/render/uidraw/UiDrawList.h"
#include "platform/render/uidraw/WidgetPlacement.h"

#include <limits>

namespace engine {

// An axis-aligned cut in the unturned frame of a widget: what lies outside is not drawn
// (a partly filled bar). Unbounded by default.
struct ClipBox {
    glm::vec2 min{std::numeric_limits<float>::lowest()};
    glm::vec2 max{std::numeric_limits<float>::max()};
};

// An axis-aligned box of window pixels in the unturned frame of a widget.
struct PixelBox {
    glm::vec2 min{0}, max{0};
    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    float area() const { return empty() ? 0 : (max.x - min.x) * (max.y - min.y); }
};

struct ShapeQuad {
    glm::vec2 centre{0}; // window pixels, unturned frame
    glm::vec2 half{0};
    float corner = 0;            // radius; half the shorter side makes a pill or a circle
    float rim = 0;               // > 0: only a band this wide inside the outline
    float softness = 0;          // blurred edge width (0: antialiased only)
    glm::vec4 top{1}, bottom{1}; // colours at the top and bottom edge
    float radial = -1;           // clockwise sweep from the top, 0..1; negative: whole
};

struct GlyphQuad {
    glm::vec2 min{0}, max{0};     // window pixels, unturned frame
    glm::vec2 uvMin{0}, uvMax{0}; // atlas coordinates
    glm::vec4 colour{1};
    float distanceScale = 1; // pixels per unit of atlas value
    float blur = 0.5f;       // edge blur in pixels (0.5: crisp)
    float grow = 0;          // pixels the outline is pushed out (shadows)
    // Pixels round the box where the glyph draws nothing (how far the distance field reaches
    // past the blurred outline): the quad is trimmed by this much.
    float empty = 0;
};

// The box a shape's quad spans before any cut: its outline and the room for its edge.
PixelBox ShapeBounds(const ShapeQuad& q);
// A shape's colour at a window row, shaded from its top colour to its bottom one over
// ShapeBounds.
glm::vec4 ShapeColourAt(const ShapeQuad& q, float y);
// A box where the shape is solid (fully covered, its edge and corners kept clear of), the
// largest one touching its rounded corners half way round; empty for shapes too small.
PixelBox SolidBox(const ShapeQuad& q);

// Each quad sent costs a software renderer about as much as shading this many pixels (its
// vertices, its triangles' set-up and edges): a shape is cut into more quads only where that
// saves more shading than this for each quad it adds.
inline constexpr float kPixelsPerQuad = 400;

// Appends quads to a draw list under a widget's turn and an optional cut. Circles and rings
// go out as polygons hugging them (UiPainterRound.cpp) where that pays.
class UiPainter {
public:
    explicit UiPainter(UiDrawList& out) : out_(out) {}

    void SetTurn(const Affine2& turn) { turn_ = turn; }
    void SetClip(const ClipBox& clip) { clip_ = clip; }
    void ClearClip() { clip_ = {}; }

    void Shape(const ShapeQuad& q);
    // The shape with a box inside it left undrawn (what something drawn over it hides).
    void ShapeAround(const ShapeQuad& q, const PixelBox& hole);
    // Only the part of the shape inside a box, coloured from `top` at the box's top edge to
    // `bottom` at its bottom edge instead of the shape's own colours.
    void ShapeWithin(const ShapeQuad& q, const PixelBox& part, glm::vec4 top, glm::vec4 bottom);
    void Glyph(const GlyphQuad& q);

private:
    // A shape ready to go out: its quad's box (cut by the clip) and what its vertices carry.
    struct Outline {
        const ShapeQuad* q = nullptr;
        glm::vec2 lo{0}, hi{0};
        float corner = 0;
        glm::vec4 shape{0};
        glm::vec3 kind{0};
        glm::vec4 ColourAt(float y) const { return ShapeColourAt(*q, y); }
    };
    // The corners of the box cut by the clip; false when nothing is left.
    bool Cut(glm::vec2& lo, glm::vec2& hi) const;
    bool Prepare(const ShapeQuad& q, Outline& o) const;
    // One quad of the shape over a box of it, with colours at its top and bottom edges.
    void Emit(const Outline& o, glm::vec2 a, glm::vec2 b, glm::u8vec4 top, glm::u8vec4 bottom);
    void Emit(const Outline& o, glm::vec2 a, glm::vec2 b);
    // Four strips round a hole inside the quad's box.
    void EmitAround(const Outline& o, glm::vec2 holeLo, glm::vec2 holeHi);
    // One quad of the shape with any four corners (convex, in order round it).
    void EmitQuad(const Outline& o, const glm::vec2 (&corners)[4]);
    // A whole circle or ring as a polygon round it (a band of them round a ring's hole);
    // false, sending nothing, where the box (or the strips round its hole) costs less.
    bool EmitRound(const Outline& o, float plainArea, int plainQuads);

    UiDrawList& out_;
    Affine2 turn_;
    ClipBox clip_;
};

glm::u8vec4 ToBytes(glm::vec4 colour);

} // namespace engine
