/*
 * Turns shapes and glyphs into four-vertex quads appended to the draw list. A shape first goes
 * through Prepare, which rejects what cannot show, cuts its box by the clip and fills an Outline;
 * the emitting helpers then send that box whole, in strips or as a polygon. Cutting and shading
 * work in the widget's unturned frame, and the turn is applied as a vertex position is written.
 * Turn and clip stay in force for later calls until they are set again.
 */
#include "platform/render/uidraw/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::u8vec4 ToBytes(glm::vec4 c) {
    // Adding a half makes the truncating conversion round to nearest: 0.5 gives 127.5 + 0.5 = 128,
    // while 1 gives 255.5 and stays 255.
    const glm::vec4 b = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(b);
}

PixelBox ShapeBounds(const ShapeQuad& q) {
    // Room round the outline for its antialiased or blurred edge.
    const float margin = std::max(1.0f, q.softness) + 1.0f;
    return {q.centre - q.half - margin, q.centre + q.half + margin};
}

// The gradient runs over the bounds, margin included: with half.y 10 and softness 0 they are 24
// rows high, and the outline's top edge is already 2/24 of the way to the bottom colour.
glm::vec4 ShapeColourAt(const ShapeQuad& q, float y) {
    const PixelBox b = ShapeBounds(q);
    return glm::mix(q.top, q.bottom, (y - b.min.y) / (b.max.y - b.min.y));
}

PixelBox SolidBox(const ShapeQuad& q) {
    // The shader's coverage is whole where the distance is inside by the edge width; a
    // twentieth of a pixel more keeps rounding off the boundary.
    const float edge = std::max(q.softness, 0.5f) + 0.05f;
    const float corner = std::max(std::min(q.corner, std::min(q.half.x, q.half.y)) - edge, 0.0f);
    // On the diagonal an arc of radius c lies c × (1 − 0.7071) in from both sides, so pulling the
    // box in that far puts its corner on the arc: radius 9.45 costs 2.77 pixels a side.
    const glm::vec2 half = q.half - edge - corner * (1.0f - 0.70710678f);
    if (half.x <= 0 || half.y <= 0) {
        return {};
    }
    return {q.centre - half, q.centre + half};
}

bool UiPainter::Cut(glm::vec2& lo, glm::vec2& hi) const {
    lo = glm::max(lo, clip_.min);
    hi = glm::min(hi, clip_.max);
    return lo.x < hi.x && lo.y < hi.y;
}

bool UiPainter::Prepare(const ShapeQuad& q, Outline& o) const {
    if (q.half.x <= 0 || q.half.y <= 0 || (q.top.a <= 0 && q.bottom.a <= 0) || q.radial == 0) {
        return false;
    }
    const PixelBox full = ShapeBounds(q);
    o.q = &q;
    o.lo = full.min;
    o.hi = full.max;
    if (!Cut(o.lo, o.hi)) {
        return false;
    }
    o.corner = std::min(q.corner, std::min(q.half.x, q.half.y));
    o.shape = {q.half, o.corner, q.rim};
    o.kind = {kShapeQuad, q.radial < 0 ? -1.0f : std::min(q.radial, 1.0f), q.softness};
    return true;
}

void UiPainter::Emit(const Outline& o, glm::vec2 a, glm::vec2 b, glm::u8vec4 top,
                     glm::u8vec4 bottom) {
    if (a.x >= b.x || a.y >= b.y) {
        return;
    }
    const glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    for (int i = 0; i < 4; ++i) {
        UiVertex v;
        v.position = turn_(corners[i]);
        // Measured from the shape's true centre, so a cut or a strip shows its part of the shape
        // instead of a squeezed copy.
        v.local = corners[i] - o.q->centre;
        v.colour = i < 2 ? top : bottom;
        v.shape = o.shape;
        v.kind = o.kind;
        out_.vertices.push_back(v);
    }
}

void UiPainter::Emit(const Outline& o, glm::vec2 a, glm::vec2 b) {
    Emit(o, a, b, ToBytes(o.ColourAt(a.y)), ToBytes(o.ColourAt(b.y)));
}

// The side strips fill just the rows between the top and bottom ones, so nothing is covered twice:
// a box of 0..100 with a hole at 20..80 gives 2000 + 2000 + 1200 + 1200 = 6400 pixels. Where the
// hole reaches an edge, clamping flattens that strip and Emit drops it.
void UiPainter::EmitAround(const Outline& o, glm::vec2 holeLo, glm::vec2 holeHi) {
    holeLo = glm::clamp(holeLo, o.lo, o.hi);
    holeHi = glm::clamp(holeHi, o.lo, o.hi);
    Emit(o, o.lo, {o.hi.x, holeLo.y});
    Emit(o, {o.lo.x, holeHi.y}, o.hi);
    Emit(o, {o.lo.x, holeLo.y}, {holeLo.x, holeHi.y});
    Emit(o, {holeHi.x, holeLo.y}, {o.hi.x, holeHi.y});
}

void UiPainter::EmitQuad(const Outline& o, const glm::vec2 (&corners)[4]) {
    for (const glm::vec2 c : corners) {
        UiVertex v;
        v.position = turn_(c);
        v.local = c - o.q->centre;
        v.colour = ToBytes(o.ColourAt(c.y));
        v.shape = o.shape;
        v.kind = o.kind;
        out_.vertices.push_back(v);
    }
}

void UiPainter::Shape(const ShapeQuad& q) {
    Outline o;
    if (!Prepare(q, o)) {
        return;
    }
    // A rim draws nothing deep inside its outline: the box inscribed in the shape shrunk by
    // the rim and its edge can be left out, with four strips round it.
    glm::vec2 hole{0};
    if (q.rim > 0) {
        const float k = q.rim + q.softness + 1.5f;
        const float shrunkCorner = std::max(o.corner - k, 0.0f);
        hole = q.half - k - shrunkCorner * (1.0f - 0.70710678f);
    }
    const bool hollow = hole.x > 4 && hole.y > 4;
    const glm::vec2 box = o.hi - o.lo;
    const float plainArea = box.x * box.y - (hollow ? 4 * hole.x * hole.y : 0.0f);
    if (EmitRound(o, plainArea, hollow ? 4 : 1)) {
        return;
    }
    if (hollow) {
        EmitAround(o, q.centre - hole, q.centre + hole);
        return;
    }
    Emit(o, o.lo, o.hi);
}

void UiPainter::ShapeAround(const ShapeQuad& q, const PixelBox& hole) {
    Outline o;
    if (!Prepare(q, o)) {
        return;
    }
    if (hole.empty()) {
        Emit(o, o.lo, o.hi);
        return;
    }
    EmitAround(o, hole.min, hole.max);
}

void UiPainter::ShapeWithin(const ShapeQuad& q, const PixelBox& part, glm::vec4 top,
                            glm::vec4 bottom) {
    Outline o;
    if (!Prepare(q, o)) {
        return;
    }
    const glm::vec2 lo = glm::max(part.min, o.lo), hi = glm::min(part.max, o.hi);
    Emit(o, lo, hi, ToBytes(top), ToBytes(bottom));
}

void UiPainter::Glyph(const GlyphQuad& q) {
    if (q.colour.a <= 0 || q.max.x <= q.min.x || q.max.y <= q.min.y) {
        return;
    }
    // Trimmed to where the glyph can colour a pixel (a glyph that colours none is dropped).
    const glm::vec2 centre = (q.min + q.max) * 0.5f;
    // Neither edge may pass the centre, so a trim larger than the glyph leaves a box of no size,
    // which Cut rejects.
    glm::vec2 lo = glm::min(q.min + q.empty, centre), hi = glm::max(q.max - q.empty, centre);
    if (!Cut(lo, hi)) {
        return;
    }
    const glm::vec2 span = q.max - q.min;
    // Atlas coordinates follow from the untrimmed box, so trimming crops the glyph without
    // stretching it; halfway across, 0.2..0.4 gives 0.3.
    auto uv = [&](glm::vec2 p) { return q.uvMin + (p - q.min) / span * (q.uvMax - q.uvMin); };
    const glm::u8vec4 colour = ToBytes(q.colour);
    const glm::vec4 shape{q.distanceScale, q.blur, q.grow, 0};
    const glm::vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    for (const glm::vec2 c : corners) {
        UiVertex v;
        v.position = turn_(c);
        v.local = uv(c);
        v.colour = colour;
        v.shape = shape;
        v.kind = {kGlyphQuad, -1, 0};
        out_.vertices.push_back(v);
    }
    ++out_.glyphQuads;
}

} // namespace engine
