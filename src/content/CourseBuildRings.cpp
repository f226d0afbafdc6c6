// Builds "rings": the checkpoint rings (CheckPointScript, the last also
// OnFinalCheckPointScript) under one OtherCheckPointScript, each a guidance target.
#include "bus/CheckPointScript.h"
#include "bus/OnFinalCheckPointScript.h"
#include "bus/OtherCheckPointScript.h"
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "content/world/RouteProps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

namespace {
constexpr glm::vec4 kRingColour{1.0f, 0.7f, 0.1f, 1};
// The ring's opening, 9 m across, held upright; its volume is a little smaller and deep
// enough that a bus at full speed is inside it for several physics steps.
constexpr glm::vec3 kRingVolume{8.4f, 8.4f, 3};
} // namespace

CourseKindBuilder RingsKindBuilder() {
    return {"rings", [](CourseBuild& build, const std::any& desc) {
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
