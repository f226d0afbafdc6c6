// Land with the paving cut out: small fields with slabs and roads laid on them, and sample
// points that must or must not keep their ground.
#include "content/world/GroundCut.h"

#include <gtest/gtest.h>
#include <string>

using brindor::world::CutOut;
using brindor::world::GroundCover;
using brindor::world::GroundRect;

namespace {

// Covered depends on this corner order. For a box from 0 to 10, the first edge and the point (5,
// 5) give 10 * 5 - 0 * 5 = 50, positive as it must be for a point inside.
std::vector<glm::vec2> Box(glm::vec2 lo, glm::vec2 hi) {
    return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

GroundCover Slab(glm::vec2 lo, glm::vec2 hi) {
    return {Box(lo, hi), 0.15f, true};
}

// The top can be set because the ground kept under a road's edge is expected to depend on its
// neighbours' heights: the junction case lays roads at 0.03, 0.04 and 0.045 side by side.
GroundCover Road(glm::vec2 lo, glm::vec2 hi, float top = 0.04f) {
    return {Box(lo, hi), top, false};
}

// Both bounds count as inside, so a point on the line where two rects meet is held by both.
bool Inside(const GroundRect& r, glm::vec2 p) {
    return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

bool Kept(const std::vector<GroundRect>& rects, glm::vec2 p) {
    for (const GroundRect& r : rects) {
        if (Inside(r, p)) {
            return true;
        }
    }
    return false;
}

bool Covered(const std::vector<GroundCover>& covers, glm::vec2 p) {
    for (const GroundCover& c : covers) {
        // Every outline here is convex and wound the same way.
        bool inside = true;
        // A point on an edge gives zero and counts as covered. The modulo joins the last corner
        // back to the first. One edge with the point on its outer side settles the matter, so an
        // outline wound the other way would reject its own middle.
        for (std::size_t i = 0; i < c.outline.size() && inside; ++i) {
            const glm::vec2 a = c.outline[i], b = c.outline[(i + 1) % c.outline.size()];
            inside = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
        }
        if (inside) {
            return true;
        }
    }
    return false;
}

struct Field {
    std::string name;
    std::vector<GroundRect> land;
    std::vector<GroundCover> covers;
    std::vector<glm::vec2> keep; // points that must keep their ground
    std::vector<glm::vec2> drop; // points whose ground must be gone
};

const GroundRect kSquare{{0, 0}, {100, 100}};

std::vector<Field> Fields() {
    return {
        {"a kerbed slab keeps ground only under its edge",
         {kSquare},
         {Slab({20, 20}, {60, 60})},
         {{10, 40}, {19.9f, 40}, {20.1f, 40}, {40, 59.9f}},
         {{40, 40}, {20.5f, 40}, {59.5f, 59.5f}}},
        {"a road floating over open land keeps ground under its edges for a low view",
         {kSquare},
         {Road({20, 20}, {60, 30})},
         {{40, 21}, {40, 22.9f}, {20.5f, 25}, {40, 29}},
         {{40, 25}, {25, 24}}},
        {"a road between two slabs is cut to its kerbs",
         {kSquare},
         {Slab({0, 0}, {100, 40}), Road({0, 40}, {100, 50}), Slab({0, 50}, {100, 100})},
         {{50, 40.1f}, {50, 49.9f}, {50, 39.9f}},
         {{50, 41}, {50, 45}, {50, 49}, {50, 30}, {50, 70}}},
        {"ground stays under a road's edge beside a lower lot, not beside a higher junction",
         {kSquare},
         {Slab({0, 0}, {100, 20}), Road({0, 20}, {100, 30}, 0.03f), Road({0, 30}, {60, 40}),
          Road({60, 30}, {100, 40}, 0.045f), Slab({0, 40}, {100, 100})},
         {{30, 31}, {30, 32.9f}, {80, 31}, {80, 32}},
         {{30, 34}, {30, 25}, {59, 35}, {80, 37.5f}}},
        {"only land is kept",
         {{{0, 0}, {50, 100}}, {{50, 0}, {100, 40}}},
         {Slab({20, 20}, {90, 90})},
         {{10, 10}, {70, 10}, {95, 30}},
         {{70, 70}, {95, 95}, {40, 50}}},
        {"a turned outline keeps ground wherever it does not reach",
         {kSquare},
         {{{{50, 10}, {90, 50}, {50, 90}, {10, 50}}, 0.045f, false}, Slab({45, 45}, {55, 55})},
         {{12, 12}, {88, 88}, {30, 31}, {70, 69}},
         {{50, 50}}},
    };
}

} // namespace

TEST(GroundCut, KeepsAndDropsTheGroundAtSamplePoints) {
    for (const Field& f : Fields()) {
        const std::vector<GroundRect> rects = CutOut(f.land, f.covers);
        for (glm::vec2 p : f.keep) {
            EXPECT_TRUE(Kept(rects, p)) << f.name << ": no ground at " << p.x << ", " << p.y;
        }
        for (glm::vec2 p : f.drop) {
            EXPECT_FALSE(Kept(rects, p)) << f.name << ": ground left at " << p.x << ", " << p.y;
        }
    }
}

TEST(GroundCut, LeavesNoLandUncoveredAndNothingOffTheLand) {
    for (const Field& f : Fields()) {
        const std::vector<GroundRect> rects = CutOut(f.land, f.covers);
        int holes = 0, strays = 0;
        // The thousandths in the starting offsets keep samples off whole metres, where the
        // axis-aligned edges lie, so no result rests on how a tie is decided there.
        for (float x = 0.137f; x < 100; x += 0.71f) {
            for (float z = 0.093f; z < 100; z += 0.67f) {
                const glm::vec2 p{x, z};
                bool land = false, nearLand = false;
                for (const GroundRect& l : f.land) {
                    land = land || Inside(l, p);
                    // Ground may spill up to 10 cm past the land before it counts as a stray.
                    nearLand = nearLand || Inside({l.min - 0.1f, l.max + 0.1f}, p);
                }
                const bool kept = Kept(rects, p);
                // Bare land is a hole only where no cover lies over it; ground left under a cover
                // is not judged here but by the sample points above.
                holes += land && !kept && !Covered(f.covers, p);
                strays += !nearLand && kept;
            }
        }
        EXPECT_EQ(holes, 0) << f.name;
        EXPECT_EQ(strays, 0) << f.name;
    }
}
