#pragma once

// The kinds of course object. Each kind is a name, a loader that reads and checks the
// object's own fields (its place included) into a description, and a builder that makes it
// in a mission's layout from that description. To add a kind, write its loader and builder in
// a file of its own (CourseKind<Name>.cpp) and list it in CourseKinds() (CourseKinds.cpp).

#include "content/CourseData.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace brindor::world {
class FieldReader;
}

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

struct CourseKind {
    std::string name;
    // Reads the object's fields; a problem is recorded on `in` (the result is then ignored).
    std::function<std::any(world::FieldReader& in, const CourseLoadContext& context)> load;
    std::function<void(CourseBuild& build, const std::any& desc)> build;
};

// Every kind the courses may use.
const std::vector<CourseKind>& CourseKinds();
const CourseKind* FindCourseKind(const std::string& name);

// The kinds, one function each (CourseKind<Name>.cpp).
CourseKind StandKind();
CourseKind RingsKind();
CourseKind BayKind();
CourseKind WaypointKind();
CourseKind StopKind();
CourseKind CargoKind();

} // namespace brindor::content
