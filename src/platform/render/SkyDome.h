#pragma once

// The sky's geometry: a dome of directions coloured at its corners, drawn in patches so that
// the patches wholly behind the buildings near the camera, or out of the view, can be left
// out. On a software renderer every pixel a triangle covers costs, even where it fails the
// depth test, and in town most of the sky is behind buildings.

#include "platform/render/Mesh.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct SkyDome {
    // Patches round the horizon, and rings of patches from 10 degrees below the horizon (where
    // the colour has reached the ground's, the colour the screen is cleared to) to the zenith,
    // close together near the horizon, where the colours change fastest.
    static constexpr int kSegments = 32;
    static constexpr int kRings = 14;
    static constexpr int kPatches = kSegments * kRings;
    static constexpr float kElevations[kRings + 1] = {-10, -8, -4, -1.5f, 0,  1.5f, 4, 8,
                                                      13,  20, 30, 45,    60, 75,   90}; // degrees
};

// The dome: patch p (ring p / kSegments from the bottom, segment p % kSegments) is drawn by
// indices [6 p, 6 p + 6). Vertex positions are unit directions; segment i starts at the
// azimuth 360 i / kSegments degrees, turning from +Z towards +X.
MeshData SkyDomeData();

// The patches worth drawing, in order: those whose outline on the screen reaches into the
// view and for which `hidden` (given the outline's bounding rectangle in normalised device
// coordinates) is false. `viewRotationProjection` takes a direction to clip space.
void SkyPatchesInSight(const glm::mat4& viewRotationProjection,
                       const std::function<bool(glm::vec2, glm::vec2)>& hidden,
                       std::vector<std::uint32_t>& patches);

// A disc as a fan of unit offsets in its own plane; the sky shader places it at the sun.
MeshData SunDiscData();

} // namespace engine
