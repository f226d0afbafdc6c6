// Lane geometry: lengths, points and directions along it, wrapping and projection.
#include "platform/traffic/LanePath.h"

#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>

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
