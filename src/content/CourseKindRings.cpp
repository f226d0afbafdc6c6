// "rings": a route of checkpoint rings in driving order, shown one at a time; the last one
// wins the mission. Each ring is a place of its own, facing the way it is driven through.
//   {"kind": "rings", "rings": [{<place>}, {<place>}, ...]}
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"

#include <nlohmann/json.hpp>

namespace brindor::content {

CourseKind RingsKind() {
    return {"rings", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                RingsDesc s;
                if (!in.Has("rings")) {
                    in.Fail("rings", "is missing: list the rings in driving order.");
                    return s;
                }
                // The reader checks objects; the list itself is read here.
                const std::string self = in.object();
                const nlohmann::json& list = in.Raw("rings");
                if (!list.is_array()) {
                    in.Fail("rings", "must be a list of ring places in brackets.");
                    return s;
                }
                if (list.empty()) {
                    in.Fail("rings", "is empty: a route needs at least one ring.");
                    return s;
                }
                for (std::size_t i = 0; i < list.size() && in.ok(); ++i) {
                    world::FieldReader ring(list[i], in.file(),
                                            self + ", rings[" + std::to_string(i) + "]");
                    if (auto place = ReadPlace(ring, context)) {
                        s.rings.push_back(*place);
                    }
                    if (!ring.ok()) {
                        in.Adopt(ring);
                    }
                }
                return s;
            }};
}

} // namespace brindor::content
