// "rings": a route of checkpoint rings in driving order, shown one at a time; the last one
// wins the mission. Each ring is a place of its own, facing the way it is driven through.
//   {"kind": "rings", "rings": [{<place>}, {<place>}, ...]}
#include "bus/CheckPointScript.h"
#include "bus/OnFinalCheckPointScript.h"
#include "bus/OtherCheckPointScript.h"
#include "content/CourseParts.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"
#include "content/world/RouteProps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <nlohmann/json.hpp>

namespace brindor::content {

namespace {

constexpr glm::vec4 kRingColour{1.0f, 0.7f, 0.1f, 1};
// The ring's opening, 9 m across, held upright; its volume is a little smaller and deep
// enough that a bus at full speed is inside it for several physics steps.
constexpr glm::vec3 kRingVolume{8.4f, 8.4f, 3};

struct RingsDesc {
    std::vector<CoursePlace> rings;
};

} // namespace

CourseKind RingsKind() {
    return {"rings",
            [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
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
            },
            [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const RingsDesc&>(desc);
                engine::Scene& scene = build.layout.scene();
                engine::GameObject& route = scene.CreateObject("Checkpoints", &build.layout);
                auto& other = route.AddComponent<OtherCheckPointScript>();
                for (std::size_t i = 0; i < s.rings.size(); ++i) {
                    const CoursePlace& p = s.rings[i];
                    engine::GameObject& ring = scene.Spawn(world::CheckpointRingPrefab(), p.at,
                                                           engine::Heading(p.heading), &route);
                    // Held facing the road, not turning, so it reads as a gate to drive through.
                    if (engine::GameObject* hoop = ring.FindChild("Ring")) {
                        if (auto* spin = hoop->GetComponent<world::Spinner>()) {
                            spin->setEnabled(false);
                        }
                    }
                    AddVolume(ring, kRingVolume);
                    AddRouteTarget(build, ring, RouteTarget::Kind::Ring,
                                   {kRingVolume.x, kRingVolume.z}, "ring", kRingColour);
                    ring.AddComponent<CheckPointScript>();
                    if (i + 1 == s.rings.size()) {
                        ring.AddComponent<OnFinalCheckPointScript>().Effect =
                            ring.FindChild("Ring/Glow");
                    }
                    other.CheckPoint.push_back(&ring);
                }
            }};
}

} // namespace brindor::content
