#include "platform/render/uidraw/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::u8vec4 ToBytes(glm::vec4 c) {
    const glm::vec4 b = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(b);
}

bool UiPainter::Cut(glm::vec2& lo, glm::vec2& hi) const {
    lo = glm::max(lo, clip_.min);
    hi = glm::min(hi, clip_.max);
    return lo.x < hi.x && lo.y < hi.y;
}

void UiPainter::Shape(const ShapeQuad& q) {
    if (q.half.x <= 0 || q.half.y <= 0 || (q.top.a <= 0 && q.bottom.a <= 0) || q.radial == 0) {
        return;
    }
    // Room round the outline for its antialiased or blurred edge.
    const float margin = std::max(1.0f, q.softness) + 1.0f;
    const glm::vec2 fullLo = q.centre - q.half - margin, fullHi = q.centre + q.half + margin;
    glm::vec2 lo = fullLo, hi = fullHi;
    if (!Cut(lo, hi)) {
        return;
    }
    const float corner = std::min(q.corner, std::min(q.half.x, q.half.y));
    const glm::vec4 shape{q.half, corner, q.rim};
    const glm::vec3 kind{kShapeQuad, q.radial < 0 ? -1.0f : std::min(q.radial, 1.0f), q.softness};
    const float height = fullHi.y - fullLo.y;
    auto colourAt = [&](float y) { return glm::mix(q.top, q.bottom, (y - fullLo.y) / height); };
    auto emit = [&](glm::vec2 a, glm::vec2 b) {
        if (a.x >= b.x || a.y >= b.y) {
            return;
        }
        const glm::u8vec4 top = ToBytes(colourAt(a.y)), bottom = ToBytes(colourAt(b.y));
        const glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
        for (int i = 0; i < 4; ++i) {
            UiVertex v;
            v.position = turn_(corners[i]);
            v.local = corners[i] - q.centre;
            v.colour = i < 2 ? top : bottom;
            v.shape = shape;
            v.kind = kind;
            out_.vertices.push_back(v);
        }
    };
    if (q.rim > 0) {
        // A rim draws nothing deep inside its outline: the box inscribed in the shape shrunk
        // by the rim and its edge is left out, and four strips go round it.
        const float k = q.rim + q.softness + 1.5f;
        const float shrunkCorner = std::max(corner - k, 0.0f);
        const glm::vec2 hole = q.half - k - shrunkCorner * (1.0f - 0.70710678f);
        if (hole.x > 4 && hole.y > 4) {
            const glm::vec2 holeLo = glm::clamp(q.centre - hole, lo, hi);
            const glm::vec2 holeHi = glm::clamp(q.centre + hole, lo, hi);
            emit(lo, {hi.x, holeLo.y});
            emit({lo.x, holeHi.y}, hi);
            emit({lo.x, holeLo.y}, {holeLo.x, holeHi.y});
            emit({holeHi.x, holeLo.y}, {hi.x, holeHi.y});
            return;
        }
    }
    emit(lo, hi);
}

void UiPainter::Glyph(const GlyphQuad& q) {
    if (q.colour.a <= 0 || q.max.x <= q.min.x || q.max.y <= q.min.y) {
        return;
    }
    glm::vec2 lo = q.min, hi = q.max;
    if (!Cut(lo, hi)) {
        return;
    }
    const glm::vec2 span = q.max - q.min;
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
