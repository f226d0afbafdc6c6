// "viewGates": two gates across the road that switch how far the camera sees: driving through
// gate "one" opens the view to 1000 m and arms gate "two"; gate "two" closes it to 250 m and
// arms gate "one" again. Each is a place facing the way it is driven through, `width` metres
// across.
//   {"kind": "viewGates", "one": {<place>}, "two": {<place>}, "width": 16}
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"

namespace brindor::content {

CourseKind ViewGatesKind() {
    return {"viewGates", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                ViewGatesDesc s;
                if (auto one = ReadPlaceField(in, "one", context)) {
                    s.one = *one;
                }
                if (auto two = ReadPlaceField(in, "two", context)) {
                    s.two = *two;
                }
                s.width = in.Number("width", s.width, 4, 60);
                return s;
            }};
}

} // namespace brindor::content
