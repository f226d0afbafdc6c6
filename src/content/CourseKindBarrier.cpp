// "barrier": a boom across the lane that stays down until the bus has stood still in front of
// it, then lifts 5 s later and stays up. The place is where the bus waits, facing the boom.
// An optional "otherBus" stands beyond the boom and drives off as the boom lifts: it stands
// `along` metres along the lane of its `route` (node ids) and drives that route to its end.
//   {"kind": "barrier", <place>, "width": 7,
//    "otherBus": {"route": ["StationN", "StationS", "C4_3"], "along": 90, "model": 3,
//                 "speed": 7}}
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/BusVisuals.h"
#include "content/world/JsonFields.h"
#include "content/world/WorldData.h"

namespace brindor::content {

namespace {

// Room the other bus needs ahead of it to drive off and out of the way.
constexpr float kRoomToLeave = 20;

float LineLength(const std::vector<glm::vec2>& line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        length += glm::distance(line[i - 1], line[i]);
    }
    return length;
}

std::optional<OtherBusDesc> ReadOtherBus(world::FieldReader& in, const CourseLoadContext& context) {
    world::FieldReader part(in.Raw("otherBus"), in.file(), in.object() + ", otherBus");
    OtherBusDesc s;
    s.along = part.Number("along", 0, 0, context.world.size, true);
    s.model = part.Whole("model", s.model, 0, world::kBusModelCount - 1);
    s.speed = part.Number("speed", s.speed, 2, 20);
    if (part.ok()) {
        s.line = ReadRouteLine(part, "route", context, false, 0);
    }
    if (part.ok() && s.along > LineLength(s.line) - kRoomToLeave) {
        part.Fail("along", "leaves the other bus no room to drive off: it must stand at least "
                           "20 m before the route's end.");
    }
    if (!part.ok()) {
        in.Adopt(part);
        return std::nullopt;
    }
    return s;
}

} // namespace

CourseKind BarrierKind() {
    return {"barrier", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                BarrierDesc s;
                if (auto place = ReadPlace(in, context)) {
                    s.place = *place;
                }
                s.width = in.Number("width", s.width, 3.5f, 20);
                if (in.ok() && in.Has("otherBus")) {
                    s.otherBus = ReadOtherBus(in, context);
                }
                return s;
            }};
}

} // namespace brindor::content
