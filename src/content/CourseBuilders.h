#pragma once

// The builders of the course kinds: each makes its kind's objects in a mission's layout from
// the description its loader read (CourseDescs.h). Every kind in CourseKinds() has one.

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace brindor::content {

// What the builders build into: the layout, the HUD's parking display, and the lists the
// finished course is put together from.
struct CourseBuild {
    engine::GameObject& layout;
    // The HUD's parking display and its fill bar (either may be null in small test scenes).
    engine::GameObject* parkingSprite = nullptr;
    engine::Sprite* parkingBar = nullptr;
    // Guidance targets in driving order: the arrow leads from one to the next. A builder adds
    // every place the player must reach; the course names them "0", "1", ..., tags them
    // "Target" and switches on only the first.
    std::vector<engine::GameObject*> targets;
    // The HUD's root, for a kind's own displays (null in small test scenes).
    engine::GameObject* hudRoot = nullptr;
};

struct CourseKindBuilder {
    std::string name; // the kind's, as in CourseKinds()
    std::function<void(CourseBuild& build, const std::any& desc)> build;
};

// Every kind's builder.
const std::vector<CourseKindBuilder>& CourseBuilders();
const CourseKindBuilder* FindCourseBuilder(const std::string& name);

// The kinds' builders, one function each (CourseBuild<Name>.cpp).
CourseKindBuilder StandKindBuilder();
CourseKindBuilder RingsKindBuilder();
CourseKindBuilder BayKindBuilder();
CourseKindBuilder WaypointKindBuilder();
CourseKindBuilder StopKindBuilder();
CourseKindBuilder CargoKindBuilder();
CourseKindBuilder BarrierKindBuilder();
CourseKindBuilder TrafficKindBuilder();
CourseKindBuilder ViewGatesKindBuilder();
CourseKindBuilder SkyKindBuilder();

} // namespace brindor::content
