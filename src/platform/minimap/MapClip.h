#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine::minimap_detail {

// Clips the segment a-b to the square [-1, 1]²; false when nothing of it is inside.
bool ClipSegment(glm::vec2& a, glm::vec2& b);

// The part of a polygon inside the square [-1, 1]² (empty when none).
std::vector<glm::vec2> ClipPolygon(const std::vector<glm::vec2>& polygon);

} // namespace engine::minimap_detail
