#pragma once

#include "content/CourseData.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace brindor::world {
class RoadNetwork;
}

namespace brindor::content {

// What a layout is built with besides its course: the HUD's parking display.
struct CourseHud {
    engine::GameObject* parkingSprite = nullptr;
    engine::Sprite* parkingBar = nullptr;
    engine::GameObject* root = nullptr; // the HUD, for a kind's own displays
};

// Builds a course into a mission's layout object: every object by its kind's builder, then
// the guidance (an ArrowManager on the layout with the targets in driving order, named "0",
// "1", ..., tagged "Target", only the first switched on) and the layout's CourseInfo.
void BuildCourse(engine::GameObject& layout, const Course& course, const CourseHud& hud);

// A mission's layout from its course entry: the course, the test stand when it has none
// (from the mission's start and heading), or nothing but a refusal when its file is bad: the
// mission then ends at once with a notice saying it cannot be played.
void BuildMissionLayout(engine::GameObject& layout, const CourseEntry& entry,
                        const world::RoadNetwork& roads, glm::vec3 start, float headingDegrees,
                        const CourseHud& hud);

} // namespace brindor::content
