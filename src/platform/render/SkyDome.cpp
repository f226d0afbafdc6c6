/*
 * Builds the dome and sun disc meshes and picks the dome patches worth drawing. SkyDomeData and
 * SkyPatchesInSight take their corners from the same Direction function and number patches ring by
 * ring, so a patch number from the one selects the right indices in the other. Change that order
 * in both or in neither.
 */
#include "platform/render/SkyDome.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

namespace engine {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

// Segment 0 on the horizon gives (0, 0, 1), and segment 8 of 32 is a quarter turn, giving (1, 0,
// 0).
glm::vec3 Direction(int ring, int segment) {
    const float el = glm::radians(SkyDome::kElevations[ring]);
    const float a = glm::two_pi<float>() * static_cast<float>(segment) / SkyDome::kSegments;
    return {std::cos(el) * std::sin(a), std::sin(el), std::cos(el) * std::cos(a)};
}

} // namespace

MeshData SkyDomeData() {
    MeshData m;
    for (int ring = 0; ring <= SkyDome::kRings; ++ring) {
        // The last column repeats the first, so the indices need no wrap at the seam: 33 vertices
        // a ring.
        for (int segment = 0; segment <= SkyDome::kSegments; ++segment) {
            Vertex v;
            v.position = Direction(ring, segment);
            m.vertices.push_back(v);
        }
    }
    const auto row = static_cast<std::uint32_t>(SkyDome::kSegments + 1);
    for (std::uint32_t r = 0; r < SkyDome::kRings; ++r) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(SkyDome::kSegments); ++i) {
            // For ring 1, segment 0 these are 33, 34, 66 and 67: two corners below, two above.
            const std::uint32_t a = r * row + i, b = a + 1, c = a + row, d = c + 1;
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
        }
    }
    return m;
}

void SkyPatchesInSight(const glm::mat4& viewRotationProjection,
                       const std::function<bool(glm::vec2, glm::vec2)>& hidden,
                       std::vector<std::uint32_t>& patches) {
    patches.clear();
    constexpr int kRow = SkyDome::kSegments + 1;
    std::array<glm::vec4, (SkyDome::kRings + 1) * kRow> clip;
    for (int ring = 0; ring <= SkyDome::kRings; ++ring) {
        for (int segment = 0; segment <= SkyDome::kSegments; ++segment) {
            clip[static_cast<std::size_t>(ring * kRow + segment)] =
                viewRotationProjection * glm::vec4(Direction(ring, segment), 1);
        }
    }
    for (int ring = 0; ring < SkyDome::kRings; ++ring) {
        for (int segment = 0; segment < SkyDome::kSegments; ++segment) {
            const auto at = static_cast<std::size_t>(ring * kRow + segment);
            // Round the patch's outline.
            const glm::vec4 corners[] = {clip[at], clip[at + 1], clip[at + kRow + 1],
                                         clip[at + kRow]};
            const auto patch = static_cast<std::uint32_t>(ring * SkyDome::kSegments + segment);
            // A flat patch lies within the rectangle round its corners on the screen; of one
            // reaching behind the eye, the part in front ends where its edges cross the plane
            // just in front of the eye.
            constexpr float kNearW = 1e-4f;
            // An inside-out rectangle; if no point is added, lo.x stays above hi.x and the patch
            // is skipped below.
            glm::vec2 lo{kFar}, hi{-kFar};
            auto add = [&](glm::vec4 c) {
                lo = glm::min(lo, glm::vec2(c) / c.w);
                hi = glm::max(hi, glm::vec2(c) / c.w);
            };
            for (int i = 0; i < 4; ++i) {
                const glm::vec4 c = corners[i], next = corners[(i + 1) % 4];
                if (c.w >= kNearW) {
                    add(c);
                }
                // The ends lie on different sides of the plane, so the divisor cannot be zero. The
                // crossing has w of about kNearW, which keeps the division in add finite.
                if ((c.w >= kNearW) != (next.w >= kNearW)) {
                    add(glm::mix(c, next, (kNearW - c.w) / (next.w - c.w)));
                }
            }
            if (!(lo.x <= hi.x) || hi.x < -1 || hi.y < -1 || lo.x > 1 || lo.y > 1) {
                continue; // behind the eye or out of the view
            }
            // The rectangle is cut to the view first, so `hidden` is asked only about the part
            // that can be seen.
            if (!hidden(glm::max(lo, glm::vec2(-1)), glm::min(hi, glm::vec2(1)))) {
                patches.push_back(patch);
            }
        }
    }
}

MeshData SunDiscData() {
    constexpr int segments = 16;
    MeshData m;
    m.vertices.push_back(Vertex{});
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
        Vertex v;
        v.position = {std::cos(a), std::sin(a), 0};
        m.vertices.push_back(v);
    }
    // Vertex 0 is the centre and 1 to 17 the rim, whose last vertex repeats the first, so the
    // final triangle is 0, 16, 17.
    for (std::uint32_t i = 1; i <= static_cast<std::uint32_t>(segments); ++i) {
        m.indices.insert(m.indices.end(), {0u, i, i + 1});
    }
    return m;
}

} // namespace engine
