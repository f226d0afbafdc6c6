// "traffic": extra cars for the course (rush hour): `cars` cars spread evenly along a drive
// through the road network, at about `speed` m/s, each wearing with the knocks it takes
// (health lost per m/s of a knock: `damage`; a car below 0 health leaves the road).
//   {"kind": "traffic", "route": ["C4_1", "C5_1", ...], "loop": true, "lane": 0, "cars": 6,
//    "speed": 9, "damage": 1, "health": 100}
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"

namespace brindor::content {

CourseKind TrafficKind() {
    return {"traffic", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                TrafficDesc s;
                s.loop = in.Flag("loop", s.loop);
                const int lane = in.Whole("lane", 0, 0, 3);
                s.cars = in.Whole("cars", s.cars, 1, 40);
                s.speed = in.Number("speed", s.speed, 2, 30);
                s.damage = in.Number("damage", s.damage, 0, 100);
                s.health = in.Number("health", s.health, 1, 10000);
                if (in.ok()) {
                    s.line = ReadRouteLine(in, "route", context, s.loop, lane);
                }
                return s;
            }};
}

} // namespace brindor::content
