// The occlusion buffer on scenes built in code: what lies wholly behind an occluder is hidden,
// and everything doubtful (beside it, above it, past its edge, in front of it, through a gap,
// across the near plane) stays visible.
#include "platform/render/OcclusionBuffer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Bounds;
using engine::OcclusionBuffer;

constexpr float kNear = 0.3f;
const glm::vec3 kEye{0, 2, 0};

// An eye 2 m up at the origin looking down -Z, as the renderer sets it up.
glm::mat4 View() {
    return glm::lookAt(kEye, kEye + glm::vec3(0, 0, -1), {0, 1, 0});
}
glm::mat4 Projection() {
    return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, kNear, 500.0f);
}

Bounds Box(glm::vec3 centre, glm::vec3 size) {
    Bounds b;
    b.Add(centre - 0.5f * size);
    b.Add(centre + 0.5f * size);
    return b;
}

// A wall 20 m wide and 10 m high, 20 m ahead.
void AddWall(OcclusionBuffer& buffer) {
    EXPECT_TRUE(buffer.AddBox(glm::mat4(1), {0, 5, -20}, {20, 10, 1}));
}

struct Case {
    const char* name;
    Bounds box;
    bool visible;
};

TEST(OcclusionBuffer, HidesOnlyWhatLiesWhollyBehindTheWall) {
    OcclusionBuffer buffer;
    buffer.Begin(View(), Projection(), kNear);
    AddWall(buffer);
    buffer.Finish();
    const Case cases[] = {
        {"behind the wall", Box({0, 3, -30}, {2, 2, 2}), false},
        {"far behind the wall", Box({-5, 4, -80}, {10, 8, 10}), false},
        {"just behind the wall", Box({0, 3, -21}, {4, 4, 0.5f}), false},
        {"beside the wall", Box({25, 3, -30}, {2, 2, 2}), true},
        {"taller than the wall", Box({0, 10, -30}, {2, 14, 2}), true},
        {"peeking past the wall's edge", Box({12.5f, 3, -22}, {7, 2, 1}), true},
        {"wider than the wall's shadow", Box({0, 3, -60}, {100, 2, 2}), true},
        {"in front of the wall", Box({0, 3, -10}, {2, 2, 2}), true},
        {"flush with the wall's face", Box({0, 3, -19.7f}, {2, 2, 0.4f}), true},
        {"across the near plane", Box({0, 2, -2}, {1, 1, 4.5f}), true},
        {"behind the eye", Box({0, 2, 10}, {2, 2, 2}), true},
        {"below the wall's foot", Box({0, -4, -30}, {2, 2, 2}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(buffer.MayBeVisible(c.box), c.visible) << c.name;
    }
}

// The wall's face, 19.5 m away, spans about -0.5..0.5 across the screen and -0.18..0.71 up it
// (normalised device coordinates): what lies on the far plane, like the sky, is hidden only
// where all of a rectangle and a pixel round it fall inside, and only up to `farthest`.
TEST(OcclusionBuffer, CoversTheFarPlaneOnlyWhollyInsideTheWall) {
    OcclusionBuffer buffer;
    buffer.Begin(View(), Projection(), kNear);
    EXPECT_FALSE(buffer.Covered({-0.2f, 0}, {0.2f, 0.4f}, 500)) << "nothing drawn yet";
    AddWall(buffer);
    buffer.Finish();
    struct Rect {
        const char* name;
        glm::vec2 lo, hi;
        float farthest;
        bool covered;
    };
    const Rect cases[] = {
        {"inside", {-0.2f, 0}, {0.2f, 0.4f}, 500, true},
        {"the whole face but its rim", {-0.46f, -0.14f}, {0.46f, 0.67f}, 500, true},
        {"within a pixel of the side", {0.3f, 0}, {0.495f, 0.4f}, 500, false},
        {"over the top", {-0.2f, 0.5f}, {0.2f, 0.75f}, 500, false},
        {"under the foot", {-0.2f, -0.3f}, {0.2f, 0}, 500, false},
        {"beside it", {0.6f, 0}, {0.8f, 0.4f}, 500, false},
        {"nearer than the wall", {-0.2f, 0}, {0.2f, 0.4f}, 15, false},
        {"just past the wall", {-0.2f, 0}, {0.2f, 0.4f}, 21, true},
    };
    for (const Rect& c : cases) {
        EXPECT_EQ(buffer.Covered(c.lo, c.hi, c.farthest), c.covered) << c.name;
    }
}

TEST(OcclusionBuffer, NothingIsHiddenWithoutOccluders) {
    OcclusionBuffer buffer;
    buffer.Begin(View(), Projection(), kNear);
    buffer.Finish();
    EXPECT_TRUE(buffer.MayBeVisible(Box({0, 3, -30}, {2, 2, 2})));
    // A box wrapped round the eye, or one in which the eye stands, draws nothing.
    EXPECT_FALSE(buffer.AddBox(glm::mat4(1), kEye, {4, 4, 4}));
    // Nor does one reaching behind the near plane, however much of it lies ahead: a wall
    // along the right of the view that runs back past the eye.
    EXPECT_FALSE(buffer.AddBox(glm::mat4(1), {4, 5, -10}, {1, 10, 40}));
    buffer.Finish();
    EXPECT_EQ(buffer.boxesDrawn(), 0);
    EXPECT_TRUE(buffer.MayBeVisible(Box({8, 3, -40}, {1, 1, 1})));
}

// Two walls side by side with a slit between them narrower than a pixel of the buffer: what
// lies behind the slit may show through it, so it must stay.
TEST(OcclusionBuffer, ASlitBetweenOccludersIsNotFilledIn) {
    OcclusionBuffer buffer;
    buffer.Begin(View(), Projection(), kNear);
    EXPECT_TRUE(buffer.AddBox(glm::mat4(1), {-5.04f, 5, -20}, {10, 10, 1}));
    EXPECT_TRUE(buffer.AddBox(glm::mat4(1), {5.04f, 5, -20}, {10, 10, 1}));
    buffer.Finish();
    EXPECT_TRUE(buffer.MayBeVisible(Box({0, 3, -40}, {0.02f, 1, 0.02f})));
    EXPECT_FALSE(buffer.MayBeVisible(Box({-4, 3, -40}, {0.5f, 1, 0.5f})));
}

// A long building seen along its side: its face runs away from the eye at a slant. What hugs
// the face in front stays; what stands behind the building goes.
TEST(OcclusionBuffer, SlantedFacesNeverClaimToBeNearerThanTheyAre) {
    const glm::mat4 turned =
        glm::rotate(glm::translate(glm::mat4(1), {-8, 0, -40}), glm::radians(-15.0f), {0, 1, 0});
    OcclusionBuffer buffer;
    buffer.Begin(View(), Projection(), kNear);
    EXPECT_TRUE(buffer.AddBox(turned, {0, 6, 0}, {8, 12, 60}));
    buffer.Finish();
    // Just in front of the face turned to the eye (the building's +X side).
    for (float along = -25; along <= 25; along += 5) {
        const glm::vec3 at = glm::vec3(turned * glm::vec4(4.3f, 3, along, 1));
        EXPECT_TRUE(buffer.MayBeVisible(Box(at, {0.3f, 1, 0.3f}))) << "in front, at " << along;
    }
    const glm::vec3 behind = glm::vec3(turned * glm::vec4(-8, 3, 0, 1));
    EXPECT_FALSE(buffer.MayBeVisible(Box(behind, {1, 1, 1})));

    // Every pixel the buffer holds lies wholly on the box, no nearer than the box anywhere in
    // it: rays through points spread over each pixel all meet the box at or before that depth.
    const glm::mat4 toBox = glm::inverse(turned) * glm::inverse(View());
    const glm::vec2 scale{Projection()[0][0], Projection()[1][1]};
    const glm::vec3 lo{-4, 0, -30}, hi{4, 12, 30};
    int covered = 0;
    for (int y = 0; y < OcclusionBuffer::kHeight; ++y) {
        for (int x = 0; x < OcclusionBuffer::kWidth; ++x) {
            const float depth = buffer.DepthAt(x, y);
            if (std::isinf(depth)) {
                continue;
            }
            ++covered;
            for (float fy = 0; fy <= 1.0f; fy += 0.25f) {
                for (float fx = 0; fx <= 1.0f; fx += 0.25f) {
                    const glm::vec2 ndc{2 * (x + fx) / OcclusionBuffer::kWidth - 1,
                                        2 * (y + fy) / OcclusionBuffer::kHeight - 1};
                    // The ray in the box's space, with t the depth along the view.
                    const glm::vec3 o = glm::vec3(toBox * glm::vec4(0, 0, 0, 1));
                    const glm::vec3 d =
                        glm::vec3(toBox * glm::vec4(ndc.x / scale.x, ndc.y / scale.y, -1, 0));
                    float enter = 0, leave = 1e30f;
                    for (int k = 0; k < 3; ++k) {
                        const float a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
                        enter = std::max(enter, std::min(a, b));
                        leave = std::min(leave, std::max(a, b));
                    }
                    ASSERT_LE(enter, leave) << "pixel " << x << "," << y << " misses the box";
                    ASSERT_LE(enter, depth * (1 + 1e-5f)) << "pixel " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(covered, 200);
}

// Large boxes are answered from the pyramid's coarse levels, which reach past the wall: a box
// almost as wide as the wall's shadow is still hidden, one just wider is not.
TEST(OcclusionBuffer, LargeBoxesAreTestedAgainstTheWholeWall) {
    OcclusionBuffer buffer;
    buffer.Begin(View(), Projection(), kNear);
    AddWall(buffer);
    buffer.Finish();
    EXPECT_FALSE(buffer.MayBeVisible(Box({0, 4, -40}, {30, 6, 4})));
    EXPECT_TRUE(buffer.MayBeVisible(Box({0, 4, -40}, {44, 6, 4})));
}

} // namespace
