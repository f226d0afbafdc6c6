// "cargo": the cargo missions' run: park in the loading bay at the port, the forklift loads
// the cargo bus, then park in the drop-off bay in the city to win.
//   {"kind": "cargo", "loading": {<place>}, "dropOff": {<place>}, "size": [5.2, 17]}
// Each place is a bay's middle with the heading the parked bus faces.
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"

namespace brindor::content {

CourseKind CargoKind() {
    return {"cargo", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                CargoDesc s;
                const auto loading = ReadPlaceField(in, "loading", context);
                const auto dropOff =
                    in.ok() ? ReadPlaceField(in, "dropOff", context) : std::nullopt;
                if (loading) {
                    s.loading = loading->at;
                    s.loadingHeading = loading->heading;
                }
                if (dropOff) {
                    s.dropOff = dropOff->at;
                    s.dropOffHeading = dropOff->heading;
                }
                if (in.ok()) {
                    s.bay = ReadStandingArea(in, s.bay, context);
                }
                return s;
            }};
}

} // namespace brindor::content
