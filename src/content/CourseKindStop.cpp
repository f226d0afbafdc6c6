// "stop": a single passenger stop. Five passengers wait at the pick-up; the bus stands still
// there while they walk to its door and board, then takes them (by the places in "via", if
// any: a tour of the city the guidance leads through) to the destination, where they step
// out one by one and the last wins the mission.
//   {"kind": "stop", "pickUp": {<place>}, "via": [{<place>}, ...], "destination": {<place>},
//    "shelters": [true, true], "kerb": 4.5, "destinationKerb": 4.5, "looks": 0}
// Each place is a spot in the lane with the heading the bus stands at; the figures wait on the
// pavement "kerb" metres to its right (and walk off "destinationKerb" metres to the right of
// the destination). "shelters" says whether the stop builds its own shelter at the pick-up
// and at the destination (false where the world has one there already).
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace brindor::content {

CourseKind StopKind() {
    return {"stop", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                StopDesc s;
                const auto pickUp = ReadPlaceField(in, "pickUp", context);
                const auto destination =
                    in.ok() ? ReadPlaceField(in, "destination", context) : std::nullopt;
                if (pickUp) {
                    s.at.pickUp = pickUp->at;
                    s.at.pickUpHeading = pickUp->heading;
                }
                if (destination) {
                    s.at.destination = destination->at;
                    s.at.destinationHeading = destination->heading;
                }
                s.at.kerb = in.Number("kerb", s.at.kerb, 2.5f, 12);
                s.at.destinationKerb = in.Number("destinationKerb", s.at.destinationKerb, 2.5f, 12);
                if (in.ok() && in.Has("via")) {
                    const nlohmann::json& list = in.Raw("via");
                    if (!list.is_array()) {
                        in.Fail("via", "must be a list of places in brackets.");
                    }
                    for (std::size_t i = 0; in.ok() && list.is_array() && i < list.size(); ++i) {
                        const std::string field = "via[" + std::to_string(i) + "]";
                        if (auto p = ReadPlaceObject(in, field, list[i], context)) {
                            s.via.push_back(*p);
                        }
                    }
                }
                if (in.ok() && in.Has("shelters")) {
                    const nlohmann::json& flags = in.Raw("shelters");
                    if (!flags.is_array() || flags.size() != 2 || !flags[0].is_boolean() ||
                        !flags[1].is_boolean()) {
                        in.Fail("shelters", "must be two of true or false, for the pick-up and "
                                            "the destination.");
                    } else {
                        s.at.pickUpShelter = flags[0].get<bool>();
                        s.at.destinationShelter = flags[1].get<bool>();
                    }
                }
                s.at.firstLook = in.Whole("looks", 0, 0, 7);
                return s;
            }};
}

} // namespace brindor::content
