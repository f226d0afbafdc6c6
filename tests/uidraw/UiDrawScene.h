#pragma once

// Scenes built in code for the UI pass, and ways to read what it gathered.

#include "platform/render/uidraw/GlyphAtlas.h"
#include "platform/render/uidraw/UiDrawList.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace test {

// A runtime with one scene built in code and opened at once.
struct UiDrawScene {
    engine::Runtime rt;

    explicit UiDrawScene(std::function<void(engine::Scene&)> build) {
        rt.scenes().Register(0, "uidraw", std::move(build));
        rt.scenes().OpenNow(0);
    }
    engine::Scene& scene() { return rt.scene(); }
};

// An element hung from the top-left corner of its parent (or the canvas).
inline engine::GameObject& Element(engine::Scene& s, const char* name, glm::vec2 at, glm::vec2 size,
                                   engine::GameObject* parent = nullptr) {
    engine::GameObject& o = s.CreateObject(name, parent);
    o.AddComponent<engine::RectLayout>(glm::vec2{0, 0}, glm::vec2{0, 0}, at, size);
    return o;
}

inline engine::Sprite& Paint(engine::GameObject& o, const char* style, glm::vec4 colour) {
    engine::Sprite& sprite = o.AddComponent<engine::Sprite>(style);
    sprite.colour = colour;
    return sprite;
}

// The fonts are read once for the whole program.
inline engine::GlyphAtlas& SharedAtlas() {
    static engine::GlyphAtlas atlas;
    return atlas;
}

// One gathered shape or glyph, read back: its quads' bounds in the window and, for shapes
// drawn unturned, the shape it carries. A shape may go out as several quads (a rim leaves its
// middle out); those are read as one.
struct QuadView {
    glm::vec2 lo{0}, hi{0};
    glm::vec2 centre{0}; // shapes: position minus local
    glm::vec2 half{0};
    engine::UiVertex first;
    engine::UiVertex opposite; // the first quad's corner across from `first`
    bool glyph = false;
    int quads = 0;
};

inline std::vector<QuadView> Quads(const engine::UiDrawList& list) {
    std::vector<QuadView> out;
    for (std::size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
        const engine::UiVertex& v = list.vertices[i];
        const glm::vec2 centre = v.position - v.local;
        const bool glyph = v.kind.x == engine::kGlyphQuad;
        const bool sameShape =
            !out.empty() && !glyph && !out.back().glyph && out.back().first.shape == v.shape &&
            out.back().first.kind == v.kind &&
            glm::all(glm::lessThan(glm::abs(out.back().centre - centre), glm::vec2(1e-3f)));
        if (!sameShape) {
            QuadView q;
            q.first = v;
            q.opposite = list.vertices[i + 2];
            q.lo = q.hi = v.position;
            q.glyph = glyph;
            q.centre = centre;
            q.half = glm::vec2(v.shape);
            out.push_back(q);
        }
        QuadView& q = out.back();
        ++q.quads;
        for (std::size_t k = i; k < i + 4; ++k) {
            q.lo = glm::min(q.lo, list.vertices[k].position);
            q.hi = glm::max(q.hi, list.vertices[k].position);
        }
    }
    return out;
}

inline std::vector<QuadView> ShapeQuads(const engine::UiDrawList& list) {
    std::vector<QuadView> all = Quads(list);
    std::erase_if(all, [](const QuadView& q) { return q.glyph; });
    return all;
}

inline std::vector<QuadView> GlyphQuads(const engine::UiDrawList& list) {
    std::vector<QuadView> all = Quads(list);
    std::erase_if(all, [](const QuadView& q) { return !q.glyph; });
    return all;
}

// The glyph atlas read as the GPU reads it (linear filtering, clamped at its edges), 0..1.
inline float AtlasAt(const engine::GlyphAtlas& atlas, glm::vec2 uv) {
    const int n = engine::GlyphAtlas::kSize;
    const glm::vec2 t = uv * static_cast<float>(n) - 0.5f;
    const glm::ivec2 i = glm::ivec2(glm::floor(t));
    const glm::vec2 f = t - glm::vec2(i);
    auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, n - 1);
        y = std::clamp(y, 0, n - 1);
        return atlas.pixels()[static_cast<std::size_t>(y) * n + x] / 255.0f;
    };
    const float top = glm::mix(texel(i.x, i.y), texel(i.x + 1, i.y), f.x);
    const float bottom = glm::mix(texel(i.x, i.y + 1), texel(i.x + 1, i.y + 1), f.x);
    return glm::mix(top, bottom, f.y);
}

// Where an unturned glyph quad's atlas coordinates put a window point (they run in a straight
// line across the quad, and on past it).
inline glm::vec2 GlyphUv(const QuadView& g, glm::vec2 p) {
    const glm::vec2 a = g.first.position, b = g.opposite.position;
    return g.first.local + (p - a) / (b - a) * (g.opposite.local - g.first.local);
}

// A glyph quad's coverage at a window point, worked out as its shader does.
inline float GlyphCoverage(const QuadView& g, glm::vec2 p) {
    const glm::vec4& s = g.first.shape;
    const float d = (AtlasAt(SharedAtlas(), GlyphUv(g, p)) - 0.5019608f) * s.x + s.z;
    return std::clamp(d / (2 * s.y) + 0.5f, 0.0f, 1.0f);
}

} // namespace test
