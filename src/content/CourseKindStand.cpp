// "stand": a bus stand painted on the road. Standing still in it for five seconds wins the
// mission (a parking bay the body of the bus stands in).
//   {"kind": "stand", <place>, "size": [6, 16]}
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"

namespace brindor::content {

CourseKind StandKind() {
    return {"stand", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                StandDesc s;
                if (auto place = ReadPlace(in, context)) {
                    s.place = *place;
                }
                s.size = ReadStandingArea(in, s.size, context);
                return s;
            }};
}

} // namespace brindor::content
