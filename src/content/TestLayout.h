#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace brindor::content {

// Where the test layout's pieces stand, in metres, in the frame of the bus at its start point:
// ahead along its heading, and to its right.
namespace test_layout {
inline constexpr float kStandAhead = 60;    // the bus stand, 16 m long, across the road ahead
inline constexpr float kWaterAhead = 110;   // the water pool, beyond the stand, 16 m square
inline constexpr float kBuildingRight = 24; // the building, off to the right
inline constexpr float kBuildingAhead = 35;
} // namespace test_layout

// Fills `layout` (a mission's layout object) with a small test course in front of a bus that
// starts at `start` heading `headingDegrees`: a road, the bus stand to drive to (stand in it to
// win), a water pool straight on past the stand ("Water"), a building ("CITY") with two
// traffic cars ("TRAFFIC") circling it, and a parked car ("Car") by the road. It stands in for
// the real course of every mission until the world is built.
void BuildTestLayout(engine::Scene& scene, engine::GameObject& layout, glm::vec3 start,
                     float headingDegrees);

} // namespace brindor::content
