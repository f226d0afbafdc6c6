#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
} // namespace engine

namespace brindor::world {
class RoadNetwork;
}

namespace brindor::content {

// How far down the road from its mission's start the test layout puts the bus stand, in
// metres, when the road runs that far before its next junction (otherwise the stand stops
// short of the junction).
inline constexpr float kTestStandAhead = 60;

// Fills `layout` (a mission's layout object) with a test course on the world's roads: a bus
// stand painted across the lane the bus starts in, down the road the way the bus faces (stop
// in it to win). The world itself gives the rest: buildings ("CITY"), parked cars ("Car"),
// traffic ("TRAFFIC") and, at the port, open water ("Water"). It stands in for the real course
// of every mission.
void BuildTestLayout(engine::GameObject& layout, const world::RoadNetwork& roads, glm::vec3 start,
                     float headingDegrees);

// Where the test stand of a start lies: its centre on the road and the way it faces.
struct TestStandPlace {
    glm::vec3 centre{0};
    float headingDegrees = 0;
};
TestStandPlace TestStandFor(const world::RoadNetwork& roads, glm::vec3 start, float headingDegrees);

} // namespace brindor::content
