/*
 * Builds the list of kinds on first use and keeps it for the program's life, so the pointers
 * FindCourseKind returns stay valid; an unlisted name gives null.
 */
#include "content/CourseKinds.h"

namespace brindor::content {

const std::vector<CourseKind>& CourseKinds() {
    static const std::vector<CourseKind> kinds = {
        StandKind(), RingsKind(),   BayKind(),     WaypointKind(),  StopKind(),
        CargoKind(), BarrierKind(), TrafficKind(), ViewGatesKind(), SkyKind(),
    };
    return kinds;
}

const CourseKind* FindCourseKind(const std::string& name) {
    for (const CourseKind& k : CourseKinds()) {
        if (k.name == name) {
            return &k;
        }
    }
    return nullptr;
}

} // namespace brindor::content
