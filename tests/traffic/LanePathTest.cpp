// Lane geometry: lengths, points and directions along it, wrapping and projection.
#include "platform/traffic/LanePath.h"

#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>
#include <vector>

using engine::LanePath;

namespace {

struct Lanes {
    engine::Runtime rt;
    LanePath* open = nullptr;
    LanePath* loop = nullptr;
    Lanes() {
        rt.scenes().Register(0, "lanes", [this](engine::Scene& s) {
            // An L: 30 m north (-Z), then 40 m east (+X).
            open = &s.CreateObject("open").AddComponent<LanePath>();
            open->SetPoints({{0, 0, 0}, {0, 0, -30}, {40, 0, -30}}, false);
            // A 10 m square.
            loop = &s.CreateObject("loop").AddComponent<LanePath>();
            loop->SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
        });
        rt.scenes().OpenNow(0);
    }
};

} // namespace

TEST(LanePath, MeasuresPointsAndDirectionsAlongTheLane) {
    Lanes l;
    EXPECT_FLOAT_EQ(l.open->length(), 70);
    EXPECT_FLOAT_EQ(l.loop->length(), 40); // closed back to the start
    struct Case {
        LanePath* lane;
        float at;
        glm::vec3 point, direction;
    };
    const Case cases[] = {
        {l.open, 0, {0, 0, 0}, {0, 0, -1}},
        {l.open, 15, {0, 0, -15}, {0, 0, -1}},
        {l.open, 40, {10, 0, -30}, {1, 0, 0}},
        {l.open, 90, {40, 0, -30}, {1, 0, 0}},     // clamped to the end
        {l.open, -5, {0, 0, 0}, {0, 0, -1}},       // and to the start
        {l.loop, 35, {0, 0, 5}, {0, 0, -1}},       // the closing side
        {l.loop, 45, {5, 0, 0}, {1, 0, 0}},        // round again
        {l.loop, -2.5f, {0, 0, 2.5f}, {0, 0, -1}}, // and backwards
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const glm::vec3 p = c.lane->PointAt(c.at);
        EXPECT_NEAR(glm::length(p - c.point), 0, 1e-4f);
        EXPECT_NEAR(glm::length(c.lane->DirectionAt(c.at) - c.direction), 0, 1e-5f);
    }
}

TEST(LanePath, ProjectsPointsOntoTheNearestPartWithinAWindow) {
    Lanes l;
    EXPECT_NEAR(l.open->Project({3, 5, -12}), 12, 1e-4f); // height does not matter
    EXPECT_NEAR(l.open->Project({25, 0, -33}), 55, 1e-4f);
    EXPECT_NEAR(l.open->Project({50, 0, -50}), 70, 1e-4f); // past the end
    EXPECT_NEAR(l.loop->Project({-1, 0, 1}), 39, 1e-4f);   // on the closing side
    // Near the corner of the square both sides are close: the window decides.
    EXPECT_NEAR(l.loop->Project({9, 0, 1}, 8, 2, 1.5f), 9, 1e-4f);
    EXPECT_NEAR(l.loop->Project({9, 0, 1}, 12, 1.5f, 2), 11, 1e-4f);
    // A window that wraps round the start of the loop.
    EXPECT_NEAR(l.loop->Project({0.5f, 0, 4}, 1, 5, 2), 36, 1e-4f);

    EXPECT_FLOAT_EQ(l.loop->Ahead(35, 5), 10); // round the start
    EXPECT_FLOAT_EQ(l.open->Ahead(35, 5), -30);
    EXPECT_FLOAT_EQ(l.loop->Wrap(-10), 30);
}

// A window picks whole segments: those it overlaps (a lap either way on a loop) and no others,
// looked at from the start of the lane so that of two equally near the earlier one wins.
TEST(LanePath, AWindowLooksAtTheSegmentsItOverlapsOnly) {
    engine::Runtime rt;
    LanePath *open = nullptr, *loop = nullptr;
    rt.scenes().Register(0, "hairpins", [&](engine::Scene& s) {
        // 100 m east, 2 m across, 100 m back west: segments from 0, 100 and 102 m (and from
        // 202 m, 2 m back to the start, on the loop).
        const std::vector<glm::vec3> hairpin = {{0, 0, 0}, {100, 0, 0}, {100, 0, 2}, {0, 0, 2}};
        open = &s.CreateObject("open").AddComponent<LanePath>();
        open->SetPoints(hairpin, false);
        loop = &s.CreateObject("loop").AddComponent<LanePath>();
        loop->SetPoints(hairpin, true);
    });
    rt.scenes().OpenNow(0);
    struct Case {
        LanePath* lane;
        glm::vec3 point;
        float near, behind, ahead, expected;
    };
    const Case cases[] = {
        {open, {50, 0, 1.5f}, 0, -1, -1, 152},          // the whole lane: the way back is nearer
        {open, {50, 0, 1.5f}, 50, 10, 10, 50},          // only the way out
        {open, {50, 0, 1.5f}, 150, 10, 10, 152},        // only the way back
        {open, {50, 0, 1.5f}, 101, 0.5f, 0.5f, 101.5f}, // only the bend
        {open, {99.5f, 0, 1}, 0, -1, -1, 101},          // the bend is nearest
        {loop, {99.5f, 0, 1}, 1, 5, 2, 99.5f},   // round the start: the bend is left out, and
                                                 // the way out wins the tie with the way back
        {loop, {99.5f, 0, 1}, 203, 1, 2, 99.5f}, // the same window a lap on
        {loop, {50, 0, 1.5f}, 50, 5, 51, 50},    // out and the bend, not the way back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.lane->loop() ? "loop" : "open") << " near " << c.near);
        EXPECT_FLOAT_EQ(c.lane->Project(c.point, c.near, c.behind, c.ahead), c.expected);
    }
}
