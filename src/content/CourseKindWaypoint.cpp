// "waypoint": a place on the way that the guidance arrow leads through: driving into it moves
// the arrow on to the next target. "shown": true paints it on the road as a destination.
//   {"kind": "waypoint", <place>, "size": [10, 8], "shown": false}
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"

namespace brindor::content {

CourseKind WaypointKind() {
    return {"waypoint", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                WaypointDesc s;
                if (auto place = ReadPlace(in, context)) {
                    s.place = *place;
                }
                s.size = ReadArea(in, s.size, context);
                s.shown = in.Flag("shown", false);
                return s;
            }};
}

} // namespace brindor::content
