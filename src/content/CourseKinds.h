#pragma once

// The kinds of course object. Each kind is a name and a loader that reads and checks the
// object's own fields (its place included) into its description (CourseDescs.h); its builder
// (CourseBuilders.h) makes it in a mission's layout from that description. Loading needs
// nothing of the scene, so a course is read and checked on its own (the course loader's fuzz
// target does just that). To add a kind, write its loader in CourseKind<Name>.cpp and list it
// in CourseKinds() (CourseKinds.cpp), and its builder in CourseBuild<Name>.cpp, listed in
// CourseBuilders() (CourseBuilders.cpp).

#include "content/CourseData.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace brindor::world {
class FieldReader;
}

namespace brindor::content {

struct CourseKind {
    std::string name;
    // Reads the object's fields; a problem is recorded on `in` (the result is then ignored).
    std::function<std::any(world::FieldReader& in, const CourseLoadContext& context)> load;
};

// Every kind the courses may use.
const std::vector<CourseKind>& CourseKinds();
const CourseKind* FindCourseKind(const std::string& name);

// The kinds' loaders, one function each (CourseKind<Name>.cpp).
CourseKind StandKind();
CourseKind RingsKind();
CourseKind BayKind();
CourseKind WaypointKind();
CourseKind StopKind();
CourseKind CargoKind();
CourseKind BarrierKind();
CourseKind TrafficKind();
CourseKind ViewGatesKind();
CourseKind SkyKind();

} // namespace brindor::content
