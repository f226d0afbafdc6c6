// How quads go out: rims leave their middle out, and runs of shapes and glyphs are regrouped
// without changing what overlaps what.
#include "UiDrawScene.h"
#include "platform/render/uidraw/UiPainter.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace test;

// How many of the list's quads (convex, corners in order) hold a point.
int CoverCount(const UiDrawList& list, glm::vec2 p) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
        bool left = false, right = false;
        for (std::size_t k = 0; k < 4; ++k) {
            const glm::vec2 a = list.vertices[i + k].position;
            const glm::vec2 b = list.vertices[i + (k + 1) % 4].position;
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            left = left || cross > 1e-3f;
            right = right || cross < -1e-3f;
        }
        n += left && right ? 0 : 1;
    }
    return n;
}

bool Covered(const UiDrawList& list, glm::vec2 p) {
    return CoverCount(list, p) > 0;
}

float Area(const UiDrawList& list) {
    float area = 0;
    for (std::size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
        float twice = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const glm::vec2 a = list.vertices[i + k].position;
            const glm::vec2 b = list.vertices[i + (k + 1) % 4].position;
            twice += a.x * b.y - b.x * a.y;
        }
        area += std::abs(twice) * 0.5f;
    }
    return area;
}

// A rim (an outline, a ring, the focus ring) is drawn round a hole the shape does not colour:
// every point of its band is covered once, its middle is not.
TEST(Painter, RimsLeaveTheirMiddleOut) {
    struct Case {
        const char* what;
        glm::vec2 half;
        float corner, rim, softness;
        bool hollow;
    };
    const Case cases[] = {{"panel outline", {150, 60}, 18, 1.5f, 0, true},
                          {"ring", {100, 100}, 100, 30, 0, true},
                          {"blurred ring", {100, 100}, 100, 10, 8, true},
                          {"thick rim on a small button", {20, 12}, 6, 10, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawList list;
        UiPainter painter(list);
        ShapeQuad q;
        q.centre = {400, 300};
        q.half = c.half;
        q.corner = c.corner;
        q.rim = c.rim;
        q.softness = c.softness;
        painter.Shape(q);
        EXPECT_EQ(list.quads() > 1, c.hollow);
        EXPECT_EQ(Covered(list, q.centre), !c.hollow);
        // Points along the band: the middle of each side, and in from each corner along the
        // diagonal of a rounded corner.
        const float r = std::min(c.corner, std::min(c.half.x, c.half.y));
        const float in = c.rim * 0.5f;
        const glm::vec2 band[] = {{400, 300 - c.half.y + in},
                                  {400, 300 + c.half.y - in},
                                  {400 - c.half.x + in, 300},
                                  {400 + c.half.x - in, 300},
                                  q.centre + (c.half - r + (r - in) * 0.7071f) * glm::vec2(1, 1),
                                  q.centre + (c.half - r + (r - in) * 0.7071f) * glm::vec2(-1, 1)};
        for (const glm::vec2 p : band) {
            EXPECT_EQ(CoverCount(list, p), 1) << p.x << "," << p.y;
        }
    }
}

// Big circles and rings go out as polygons round them: every point the shader colours lies in
// exactly one quad, and the quads cover less than the box. A small one stays one quad.
TEST(Painter, RoundShapesHugTheirOutline) {
    struct Case {
        const char* what;
        float radius, rim, softness;
        bool polygon;
    };
    const Case cases[] = {{"minimap disc", 98, 0, 0, true},
                          {"steering wheel rim", 118, 35, 0, true},
                          {"thin light rim", 118, 1.5f, 0, true},
                          {"blurred ring shadow", 100, 14, 6, true},
                          {"small icon plate", 12, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawList list;
        UiPainter painter(list);
        ShapeQuad q;
        q.centre = {400, 300};
        q.half = glm::vec2(c.radius);
        q.corner = c.radius;
        q.rim = c.rim;
        q.softness = c.softness;
        painter.Shape(q);
        ASSERT_FALSE(list.empty());
        const glm::vec2 box = glm::vec2(2 * (c.radius + std::max(1.0f, c.softness) + 1));
        EXPECT_EQ(list.quads() > 1, c.polygon);
        if (!c.polygon) {
            continue;
        }
        EXPECT_LT(Area(list), 0.9f * box.x * box.y);
        // The shader's coverage round the outline, out past where it reaches.
        const float edge = std::max(c.softness, 0.5f);
        for (float radius = 0; radius < c.radius + edge + 3; radius += 0.5f) {
            for (float degrees = 0; degrees < 360; degrees += 3) {
                const float a = glm::radians(degrees);
                const glm::vec2 p = q.centre + radius * glm::vec2(std::cos(a), std::sin(a));
                float d = radius - c.radius;
                if (c.rim > 0) {
                    d = std::abs(d + c.rim * 0.5f) - c.rim * 0.5f;
                }
                const int count = CoverCount(list, p);
                ASSERT_LE(count, 1) << "drawn twice at " << radius << " px, " << degrees;
                if (0.5f - d / (2 * edge) > 0) {
                    ASSERT_EQ(count, 1) << "left out at " << radius << " px, " << degrees;
                }
            }
        }
    }
}

// Shapes move ahead of earlier glyphs they do not overlap, so each kind goes out in as few
// runs as can be; a shape over earlier text still comes after it.
TEST(Painter, BatchesKeepWhatOverlapsInOrder) {
    UiDrawList list;
    UiPainter painter(list);
    auto shape = [&](glm::vec2 lo, glm::vec2 hi, std::uint8_t id) {
        ShapeQuad q;
        q.centre = (lo + hi) * 0.5f;
        q.half = (hi - lo) * 0.5f;
        q.top = q.bottom = {static_cast<float>(id) / 255.0f, 0, 0, 1};
        painter.Shape(q);
    };
    auto glyph = [&](glm::vec2 lo, glm::vec2 hi, std::uint8_t id) {
        GlyphQuad g;
        g.min = lo;
        g.max = hi;
        g.colour = {static_cast<float>(id) / 255.0f, 0, 0, 1};
        g.distanceScale = 0; // no margin past its box
        painter.Glyph(g);
    };
    shape({0, 0}, {100, 100}, 1);   // a panel
    glyph({10, 10}, {50, 30}, 2);   // its text
    shape({200, 0}, {300, 100}, 3); // another panel, clear of that text
    glyph({210, 10}, {250, 30}, 4); // its text
    glyph({600, 10}, {640, 30}, 5); // a label far off, straight after
    shape({300, 10}, {350, 30}, 6); // a lamp between the two labels, touching neither
    shape({20, 20}, {60, 60}, 7);   // a badge over the first text
    glyph({22, 40}, {58, 58}, 8);   // the badge's text
    shape({600, 600}, {700, 700}, 9);

    BatchByKind(list);
    struct Run {
        bool glyphs;
        std::vector<int> ids;
    };
    const Run expected[] = {{false, {1, 3, 6}}, {true, {2, 4, 5}}, {false, {7, 9}}, {true, {8}}};
    ASSERT_EQ(list.batches.size(), std::size(expected));
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const UiBatch& batch = list.batches[b];
        EXPECT_EQ(batch.glyphs, expected[b].glyphs) << b;
        ASSERT_EQ(batch.quads, static_cast<int>(expected[b].ids.size())) << b;
        for (int i = 0; i < batch.quads; ++i) {
            const UiVertex& v = list.vertices[static_cast<std::size_t>(batch.firstQuad + i) * 4];
            EXPECT_EQ(v.colour.r, expected[b].ids[static_cast<std::size_t>(i)]) << b << " " << i;
            EXPECT_EQ(v.kind.x == kGlyphQuad, batch.glyphs);
        }
    }
    EXPECT_EQ(list.quads(), 9);
}

// Radially filled shapes have a shader of their own: they wait for the end of their run of
// shapes unless something later in it covers them, when the run is cut round them.
TEST(Painter, SweptShapesGoLastUnlessCovered) {
    UiDrawList list;
    UiPainter painter(list);
    auto shape = [&](glm::vec2 lo, glm::vec2 hi, std::uint8_t id, float radial) {
        ShapeQuad q;
        q.centre = (lo + hi) * 0.5f;
        q.half = (hi - lo) * 0.5f;
        q.radial = radial;
        q.top = q.bottom = {static_cast<float>(id) / 255.0f, 0, 0, 1};
        painter.Shape(q);
    };
    shape({0, 0}, {100, 100}, 1, -1);     // a gauge's disc
    shape({10, 10}, {90, 90}, 2, 0.6f);   // its arc, over it
    shape({200, 0}, {300, 100}, 3, -1);   // a panel clear of the arc
    shape({400, 0}, {500, 100}, 4, 0.3f); // a dial
    shape({420, 20}, {480, 80}, 5, -1);   // its cap, over the dial
    shape({600, 0}, {700, 100}, 6, -1);   // another panel
    BatchByKind(list);
    struct Run {
        bool swept;
        std::vector<int> ids;
    };
    // The arc goes last; the dial has its cap over it, so it stays where it is.
    const Run expected[] = {{false, {1, 3}}, {true, {4}}, {false, {5, 6}}, {true, {2}}};
    ASSERT_EQ(list.batches.size(), std::size(expected));
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const UiBatch& batch = list.batches[b];
        EXPECT_FALSE(batch.glyphs);
        EXPECT_EQ(batch.swept, expected[b].swept) << b;
        ASSERT_EQ(batch.quads, static_cast<int>(expected[b].ids.size())) << b;
        for (int i = 0; i < batch.quads; ++i) {
            const UiVertex& v = list.vertices[static_cast<std::size_t>(batch.firstQuad + i) * 4];
            EXPECT_EQ(v.colour.r, expected[b].ids[static_cast<std::size_t>(i)]) << b << " " << i;
        }
    }
}

} // namespace
