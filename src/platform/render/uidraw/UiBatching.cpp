#include "platform/render/uidraw/UiDrawList.h"

#include <algorithm>

namespace engine {

namespace {

struct Box {
    glm::vec2 lo, hi;
    bool Overlaps(const Box& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
};

// Where a quad can colour pixels: its corners' bounds, less the margin round a shape's
// outline where nothing is drawn (unless the quad is turned, when the bounds are kept whole).
// Glyph quads are trimmed to their reach when they are made.
Box VisibleBox(const UiVertex* v) {
    Box b{v[0].position, v[0].position};
    for (int i = 1; i < 4; ++i) {
        b.lo = glm::min(b.lo, v[i].position);
        b.hi = glm::max(b.hi, v[i].position);
    }
    if (v->kind.x == kGlyphQuad || v[1].position.y != v[0].position.y ||
        v[3].position.x != v[0].position.x) {
        return b;
    }
    // A shape covers its outline and its blurred edge; the quad may be cut smaller.
    const glm::vec2 centre = v->position - v->local;
    const float edge = std::max(v->kind.z, 0.5f) + 0.5f;
    const glm::vec2 half = glm::vec2(v->shape) + edge;
    b.lo = glm::max(b.lo, centre - half);
    b.hi = glm::min(b.hi, centre + half);
    return b;
}

bool Swept(const UiVertex* v) {
    return v->kind.x != kGlyphQuad && v->kind.y >= 0;
}

} // namespace

void BatchByKind(UiDrawList& list) {
    list.batches.clear();
    const std::size_t quads = list.vertices.size() / 4;
    std::vector<UiVertex> ordered;
    ordered.reserve(list.vertices.size());
    std::vector<std::size_t> shapes, glyphs;
    // The glyphs waiting in this layer, as one box per run of neighbouring glyph quads (a
    // label's letters and their shadows).
    std::vector<Box> pending;
    bool lastWasGlyph = false;

    auto append = [&](std::size_t q, bool glyph, bool swept) {
        const auto at = static_cast<int>(ordered.size() / 4);
        UiBatch* last = list.batches.empty() ? nullptr : &list.batches.back();
        if (!last || last->glyphs != glyph || last->swept != swept ||
            last->firstQuad + last->quads != at) {
            list.batches.push_back({glyph, at, 0, swept});
            last = &list.batches.back();
        }
        ++last->quads;
        const auto first = list.vertices.begin() + static_cast<std::ptrdiff_t>(q * 4);
        ordered.insert(ordered.end(), first, first + 4);
    };
    auto appendShapes = [&] {
        // Swept quads that nothing later in the run overlaps (but other such quads) wait for
        // the end of the run; the rest stay in place.
        std::vector<bool> late(shapes.size(), false);
        for (std::size_t i = shapes.size(); i-- > 0;) {
            if (!Swept(&list.vertices[shapes[i] * 4])) {
                continue;
            }
            const Box box = VisibleBox(&list.vertices[shapes[i] * 4]);
            late[i] = true;
            for (std::size_t j = i + 1; j < shapes.size() && late[i]; ++j) {
                late[i] = late[j] || !VisibleBox(&list.vertices[shapes[j] * 4]).Overlaps(box);
            }
        }
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (!late[i]) {
                append(shapes[i], false, Swept(&list.vertices[shapes[i] * 4]));
            }
        }
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (late[i]) {
                append(shapes[i], false, true);
            }
        }
    };
    auto flush = [&] {
        appendShapes();
        for (std::size_t q : glyphs) {
            append(q, true, false);
        }
        shapes.clear();
        glyphs.clear();
        pending.clear();
    };

    for (std::size_t q = 0; q < quads; ++q) {
        const UiVertex* v = &list.vertices[q * 4];
        const Box box = VisibleBox(v);
        if (v->kind.x == kGlyphQuad) {
            // A label's letters touch one another; another label's start a box of their own.
            const Box near{box.lo - 4.0f, box.hi + 4.0f};
            if (lastWasGlyph && !pending.empty() && pending.back().Overlaps(near)) {
                pending.back().lo = glm::min(pending.back().lo, box.lo);
                pending.back().hi = glm::max(pending.back().hi, box.hi);
            } else {
                pending.push_back(box);
            }
            glyphs.push_back(q);
            lastWasGlyph = true;
            continue;
        }
        lastWasGlyph = false;
        if (std::any_of(pending.begin(), pending.end(),
                        [&](const Box& g) { return g.Overlaps(box); })) {
            flush();
        }
        shapes.push_back(q);
    }
    flush();
    list.vertices = std::move(ordered);
}

} // namespace engine
