#include "mission/CourseKind.h"

#include "mission/General.h"
#include "platform/scene/Scene.h"

namespace brindor {

std::string_view CourseKind::Of(const engine::Scene& scene) {
    if (!scene.FindObjectOfType<General>(true)) {
        return "none";
    }
    for (const CourseKind* kind : scene.FindObjectsOfType<CourseKind>()) {
        if (kind->isActiveAndEnabled() && kind->standIn) {
            return "stand-in";
        }
    }
    return "course";
}

} // namespace brindor
