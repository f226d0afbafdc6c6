// Which of the sky dome's patches are drawn: those in view and not hidden, for cameras
// looking level, up, down and tilted; and that each patch's indices draw that patch.
#include "platform/render/SkyDome.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <set>

namespace {

using engine::SkyDome;
using engine::SkyPatchesInSight;

// Builds projection times view with the eye at the origin, so only directions matter. Heading 0
// looks along -Z and positive headings turn toward +X: a heading of 90 at pitch 0 gives a forward
// of (1, 0, 0).
glm::mat4 RotationProjection(float pitchDegrees, float headingDegrees = 0) {
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 250.0f);
    const float p = glm::radians(pitchDegrees), h = glm::radians(headingDegrees);
    const glm::vec3 forward{std::sin(h) * std::cos(p), std::sin(p), -std::cos(h) * std::cos(p)};
    // At a pitch of 90 or -90, forward is parallel to +Y, and lookAt's cross product of the two
    // would have no length to normalize, so -Z serves as up there.
    const glm::vec3 up = std::abs(pitchDegrees) > 89 ? glm::vec3(0, 0, -1) : glm::vec3(0, 1, 0);
    return projection * glm::lookAt(glm::vec3(0), forward, up);
}

// The direction through the middle of a patch.
glm::vec3 Middle(int patch) {
    // Patches are numbered ring by ring with kSegments to a ring, so the quotient is the ring and
    // the remainder the segment.
    const int ring = patch / SkyDome::kSegments, segment = patch % SkyDome::kSegments;
    const float el =
        glm::radians(0.5f * (SkyDome::kElevations[ring] + SkyDome::kElevations[ring + 1]));
    // The half centres the angle in its segment. Angles here start at +Z and turn toward +X,
    // unlike the headings above, which start at -Z.
    const float a =
        glm::two_pi<float>() * (static_cast<float>(segment) + 0.5f) / SkyDome::kSegments;
    return {std::cos(el) * std::sin(a), std::sin(el), std::cos(el) * std::cos(a)};
}

// Tests in clip space without dividing. A point behind the eye has a negative w and would land
// mirrored on the screen if divided, so w is checked first. Depth is not tested.
bool OnScreen(const glm::mat4& rotationProjection, glm::vec3 direction) {
    const glm::vec4 c = rotationProjection * glm::vec4(direction, 1);
    return c.w > 0 && std::abs(c.x) < c.w && std::abs(c.y) < c.w;
}

// With no hidden callback the result is culling by view alone. A plain function pointer is enough
// because the tests pass lambdas without captures.
std::vector<std::uint32_t> Patches(const glm::mat4& rotationProjection,
                                   bool (*hidden)(glm::vec2, glm::vec2) = nullptr) {
    std::vector<std::uint32_t> patches;
    SkyPatchesInSight(
        rotationProjection, [&](glm::vec2 lo, glm::vec2 hi) { return hidden && hidden(lo, hi); },
        patches);
    return patches;
}

TEST(SkyDome, DrawsThePatchesInView) {
    struct Case {
        const char* name;
        float pitch, heading;
    };
    const Case cases[] = {{"level", 0, 0},
                          {"looking up a little", 20, 75},
                          {"looking down", -25, 200},
                          {"straight up", 90, 0},
                          {"straight down", -90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::mat4 rp = RotationProjection(c.pitch, c.heading);
        const std::vector<std::uint32_t> patches = Patches(rp);
        // The binary searches below give meaningful answers only on a sorted list.
        EXPECT_TRUE(std::is_sorted(patches.begin(), patches.end()));
        int seen = 0;
        for (int p = 0; p < SkyDome::kPatches; ++p) {
            const bool drawn =
                std::binary_search(patches.begin(), patches.end(), static_cast<std::uint32_t>(p));
            // The check runs one way: a patch whose middle is off screen may still reach into view
            // with an edge, so being drawn is no error there.
            if (OnScreen(rp, Middle(p))) {
                ++seen;
                EXPECT_TRUE(drawn) << "patch " << p << " is in view";
            }
            // A patch whose middle looks away from the view by more than its own size and the
            // view's half width is wholly out of sight.
            const glm::vec4 c4 = rp * glm::vec4(Middle(p), 1);
            // For a unit direction, w is the cosine of its angle from the view axis, so -0.9 means
            // more than about 154 degrees away.
            if (c4.w < -0.9f) {
                EXPECT_FALSE(drawn) << "patch " << p << " is behind the eye";
            }
        }
        if (c.pitch == -90) {
            EXPECT_TRUE(patches.empty()) << "the dome ends above the view";
        } else {
            // At least one middle on screen shows that the in-view check above really ran, and
            // fewer patches than the whole dome shows that some were culled.
            EXPECT_GT(seen, 0);
            EXPECT_LT(patches.size(), static_cast<std::size_t>(SkyDome::kPatches));
        }
    }
}

TEST(SkyDome, LeavesOutThePatchesItIsToldAreHidden) {
    const glm::mat4 rp = RotationProjection(10);
    const std::vector<std::uint32_t> all = Patches(rp);
    // Hidden: what lies wholly in the left half of the screen.
    const std::vector<std::uint32_t> right =
        Patches(rp, [](glm::vec2, glm::vec2 hi) { return hi.x <= 0.0f; });
    // A strictly smaller list proves that the callback took effect; the loop below then proves
    // that it did not remove too much.
    EXPECT_LT(right.size(), all.size());
    for (std::uint32_t p : all) {
        const glm::vec4 c = rp * glm::vec4(Middle(static_cast<int>(p)), 1);
        // The w test comes first so that the division is valid. The 0.05 margin leaves out patches
        // whose middles lie on or close to the centre line.
        if (c.w > 0 && c.x / c.w > 0.05f) {
            EXPECT_TRUE(std::binary_search(right.begin(), right.end(), p)) << "patch " << p;
        }
    }
    EXPECT_TRUE(Patches(rp, [](glm::vec2, glm::vec2) { return true; }).empty());
}

TEST(SkyDome, EachPatchIsTwoTrianglesOverItsOwnCorners) {
    const engine::MeshData dome = engine::SkyDomeData();
    // Must hold before the loop, which reads six indices at 6 * p for each patch and would
    // otherwise run past the end.
    ASSERT_EQ(dome.indices.size(), static_cast<std::size_t>(6 * SkyDome::kPatches));
    for (int p = 0; p < SkyDome::kPatches; ++p) {
        const int ring = p / SkyDome::kSegments;
        // Two triangles sharing an edge name six indices but four distinct vertices; the set drops
        // the repeats.
        std::set<std::uint32_t> corners(dome.indices.begin() + 6 * p,
                                        dome.indices.begin() + 6 * p + 6);
        ASSERT_EQ(corners.size(), 4u) << "patch " << p;
        const glm::vec3 middle = Middle(p);
        for (std::uint32_t v : corners) {
            const glm::vec3 d = dome.vertices[v].position;
            // The arcsine of y is the elevation for a vertex at distance 1 from the centre.
            const float el = glm::degrees(std::asin(d.y));
            EXPECT_TRUE(std::abs(el - SkyDome::kElevations[ring]) < 1e-3f ||
                        std::abs(el - SkyDome::kElevations[ring + 1]) < 1e-3f)
                << "patch " << p;
            // Corners sit half a segment round from the middle, either way.
            if (el > 89.9f) {
                continue; // at the zenith every way is round
            }
            // Dropping y leaves only the direction round the dome. At the zenith x and z are
            // almost zero and could not be normalized reliably, hence the skip above.
            const glm::vec2 flat = glm::normalize(glm::vec2(d.x, d.z));
            const glm::vec2 mid = glm::normalize(glm::vec2(middle.x, middle.z));
            // A segment spans 2 pi / kSegments, so half of one is pi / kSegments. The cosine is
            // the same to either side, so one check covers left and right corners.
            EXPECT_NEAR(glm::dot(flat, mid), std::cos(glm::pi<float>() / SkyDome::kSegments), 1e-3f)
                << "patch " << p;
        }
    }
}

} // namespace
