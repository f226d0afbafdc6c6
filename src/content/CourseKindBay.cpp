// "bay": a marked parking bay, entered forwards or in reverse. With "markers": 1 the body of
// the bus must stand in it; with 2 (the default) both its bumpers must. Five seconds parked
// win the mission. The place's heading is the way the parked bus faces.
//   {"kind": "bay", <place>, "size": [4.6, 16], "reverse": true, "markers": 2}
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"

namespace brindor::content {

CourseKind BayKind() {
    return {"bay", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                BayDesc s;
                if (auto place = ReadPlace(in, context)) {
                    s.place = *place;
                }
                s.size = ReadStandingArea(in, s.size, context);
                s.reverse = in.Flag("reverse", false);
                s.markers = in.Whole("markers", 2, 1, 2);
                return s;
            }};
}

} // namespace brindor::content
