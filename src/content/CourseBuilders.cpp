/*
 * Keeps one table of course kinds and their build functions, searched by exact name.
 */
#include "content/CourseBuilders.h"

namespace brindor::content {

const std::vector<CourseKindBuilder>& CourseBuilders() {
    static const std::vector<CourseKindBuilder> builders = {
        StandKindBuilder(),     RingsKindBuilder(), BayKindBuilder(),     WaypointKindBuilder(),
        StopKindBuilder(),      CargoKindBuilder(), BarrierKindBuilder(), TrafficKindBuilder(),
        ViewGatesKindBuilder(), SkyKindBuilder(),
    };
    return builders;
}

// Null means no kind has that name; otherwise the pointer stays valid, as the static table is
// never changed.
const CourseKindBuilder* FindCourseBuilder(const std::string& name) {
    for (const CourseKindBuilder& b : CourseBuilders()) {
        if (b.name == name) {
            return &b;
        }
    }
    return nullptr;
}

} // namespace brindor::content
