// "sky": the sky moves on as the bus drives through gates: the first of the five `skies` is
// on from the start, and each gate driven through brings the next, after the fifth the first
// again. The gates are places facing the way they are driven through, `width` metres across.
//   {"kind": "sky", "gates": [{<place>}, ...], "skies": ["Day", "Sunset", "Dusk", "Night",
//    "Morning"], "width": 16}
#include "content/CourseDescs.h"
#include "content/CourseKinds.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"
#include "content/world/WorldData.h"

#include <nlohmann/json.hpp>

namespace brindor::content {

namespace {

constexpr std::size_t kSkies = 5;

void ReadGates(world::FieldReader& in, const CourseLoadContext& context, SkyDesc& s) {
    const nlohmann::json& list = in.Raw("gates");
    if (!list.is_array() || list.empty()) {
        in.Fail("gates", list.is_null() ? "is missing: list the places of the sky's gates."
                                        : "must be a list of at least one gate's place.");
        return;
    }
    for (std::size_t i = 0; i < list.size() && in.ok(); ++i) {
        if (auto place =
                ReadPlaceObject(in, "gates[" + std::to_string(i) + "]", list[i], context)) {
            s.gates.push_back(*place);
        }
    }
}

void ReadSkies(world::FieldReader& in, const CourseLoadContext& context, SkyDesc& s) {
    std::vector<std::string> names = {"Day", "Sunset", "Dusk", "Night", "Morning"};
    if (in.Has("skies")) {
        names = in.Strings("skies");
    }
    if (!in.ok()) {
        return;
    }
    if (names.size() != kSkies) {
        in.Fail("skies", "must name exactly five skies, in the order they come.");
        return;
    }
    const engine::SkyMaterial* own = engine::FindSky(context.world.sky);
    s.skies.push_back(own ? *own : engine::SkyMaterial{});
    for (const std::string& name : names) {
        const engine::SkyMaterial* sky = engine::FindSky(name);
        if (!sky) {
            in.Fail("skies", "names " + world::Quoted(name) +
                                 ", which is not a sky (Day, Morning, Noon, Sunset, Dusk, "
                                 "Overcast, Night).");
            return;
        }
        s.skies.push_back(*sky);
    }
}

} // namespace

CourseKind SkyKind() {
    return {"sky", [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
                SkyDesc s;
                s.width = in.Number("width", s.width, 4, 60);
                if (in.ok()) {
                    ReadGates(in, context, s);
                }
                if (in.ok()) {
                    ReadSkies(in, context, s);
                }
                return s;
            }};
}

} // namespace brindor::content
