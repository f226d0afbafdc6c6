// Circles and rings as polygons hugging them: a box round a big ring shades its corners and
// most of its hole for nothing.
#include "platform/render/uidraw/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// The polygons tried, by their number of corners.
constexpr int kCorners[] = {8, 16, 32};

} // namespace

bool UiPainter::EmitRound(const Outline& o, float plainArea, int plainQuads) {
    const ShapeQuad& q = *o.q;
    const float r = q.half.x;
    const PixelBox full = ShapeBounds(q);
    // Not a circle, cut by a fill amount, or swept radially: the sweep's hard edge is tested
    // on the coordinates the quads carry, and other triangles could move it by a pixel where
    // it runs through pixel centres.
    if (q.half.x != q.half.y || o.corner < r || o.lo != full.min || o.hi != full.max ||
        q.radial >= 0) {
        return false;
    }
    // Nothing is covered past the edge's width beyond the outline, nor (for a ring) that far
    // inside its inner edge; half a pixel more each way keeps clear of rounding.
    const float edge = std::max(q.softness, 0.5f) + 0.5f;
    const float outer = r + edge;
    const float inner = q.rim > 0 ? r - q.rim - edge : 0.0f;
    const bool ring = inner > 1;

    int best = 0;
    float bestCost = plainArea + static_cast<float>(plainQuads) * kPixelsPerQuad;
    for (const int n : kCorners) {
        const float step = 2 * kPi / static_cast<float>(n);
        // The polygon round the outer edge, less the one inside the inner edge.
        float area = static_cast<float>(n) * std::tan(step / 2) * outer * outer;
        if (ring) {
            area -= static_cast<float>(n) / 2 * std::sin(step) * inner * inner;
        }
        const int quads = ring ? n : n / 2 - 1;
        const float cost = area + static_cast<float>(quads) * kPixelsPerQuad;
        if (cost < bestCost) {
            best = n;
            bestCost = cost;
        }
    }
    if (best == 0) {
        return false;
    }
    const float step = 2 * kPi / static_cast<float>(best);
    // Corners on a circle whose sides touch the outer edge; inside, corners on the inner edge
    // (the sides cut inside it).
    const float reach = outer / std::cos(step / 2);
    auto at = [&](float radius, float angle) {
        return q.centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
    };
    if (ring) {
        glm::vec2 out = at(reach, step / 2), in = at(inner, step / 2);
        for (int k = 1; k <= best; ++k) {
            const float a = (static_cast<float>(k % best) + 0.5f) * step;
            const glm::vec2 nextOut = at(reach, a), nextIn = at(inner, a);
            EmitQuad(o, {out, nextOut, nextIn, in});
            out = nextOut;
            in = nextIn;
        }
        return true;
    }
    // A disc as strips across it, from the corners on its right to their mirror images.
    auto right = [&](int j) { return at(reach, -kPi / 2 + (static_cast<float>(j) + 0.5f) * step); };
    auto left = [&](glm::vec2 p) { return glm::vec2(2 * q.centre.x - p.x, p.y); };
    for (int j = 0; j + 1 < best / 2; ++j) {
        const glm::vec2 a = right(j), b = right(j + 1);
        EmitQuad(o, {left(a), a, b, left(b)});
    }
    return true;
}

} // namespace engine
