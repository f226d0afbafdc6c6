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
};

// Appends quads to a draw list under a widget's turn and an optional cut.
class UiPainter {
public:
    explicit UiPainter(UiDrawList& out) : out_(out) {}

    void SetTurn(const Affine2& turn) { turn_ = turn; }
    void SetClip(const ClipBox& clip) { clip_ = clip; }
    void ClearClip() { clip_ = {}; }

    void Shape(const ShapeQuad& q);
    void Glyph(const GlyphQuad& q);

private:
    // The corners of the box cut by the clip; false when nothing is left.
    bool Cut(glm::vec2& lo, glm::vec2& hi) const;

    UiDrawList& out_;
    Affine2 turn_;
    ClipBox clip_;
};

glm::u8vec4 ToBytes(glm::vec4 colour);

} // namespace engine
