#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace engine {
class Scene;
}

namespace brindor {

// Marks a mission layout that is not the mission's own course yet but a stand-in for it (the
// test stand down the road), so that a win there is never taken for a win of the real course.
class CourseKind : public engine::Component {
public:
    bool standIn = true;

    // What the scene's open mission plays: "stand-in" when its active layout is marked so,
    // "course" for a mission's own course, "none" outside a mission.
    static std::string_view Of(const engine::Scene& scene);
};

} // namespace brindor
