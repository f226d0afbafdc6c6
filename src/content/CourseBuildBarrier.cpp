// Builds a "barrier": the boom (LOL on the waiting place's volume), the waiting place as a
// guidance target reached only through the passage that comes on with the boom up, and the
// other bus beyond it, let go by the same.
#include "bus/LOL.h"
#include "bus/OtherBusScript.h"
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "content/world/BusVisuals.h"
#include "content/world/GarageBuses.h"
#include "content/world/RouteProps.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"
#include "platform/traffic/TrafficCar.h"

#include <string>

namespace brindor::content {

namespace {

constexpr glm::vec4 kBarrierColour{0.95f, 0.3f, 0.25f, 1};
constexpr glm::vec3 kWaitingArea{5, 4, 16}; // across, high, along: where the bus stands
constexpr float kBoomAhead = 10;            // from the waiting place's middle to the boom

// The other bus: a traffic car the size of a garage bus, dressed as one, standing still on
// its lane until `release` comes on. Its body keeps a car's mass, so the traffic driver's
// pedals move it as they move a car.
void BuildOtherBus(CourseBuild& build, const OtherBusDesc& s, engine::GameObject* release) {
    engine::Scene& scene = build.layout.scene();
    engine::LanePath& lane = BuildCourseLane(build, "Other Bus Lane", s.line, false);
    engine::GameObject& bus = engine::BuildTrafficCar(scene, lane, s.along, 0);
    bus.setName("Other Bus");
    bus.SetParent(&build.layout);
    const engine::BusProfile& p = world::BusProfileFor(s.model);
    const glm::vec3 size{p.width(), p.size.y + p.groundClearance, p.length()};
    if (auto* box = bus.GetComponent<engine::BoxCollider>()) {
        box->size = size;
        box->center = {0, 0.5f * size.y, 0};
    }
    if (auto* hint = bus.GetComponent<engine::ShapeHint>()) {
        hint->setEnabled(false); // the bus model draws it
    }
    bus.GetComponent<engine::TrafficCar>()->length = p.length();
    world::BuildBusModel(scene, s.model, false, &bus);
    auto& script = bus.AddComponent<OtherBusScript>();
    script.release = release;
    script.cruiseSpeed = s.speed;
}

} // namespace

CourseKindBuilder BarrierKindBuilder() {
    return {"barrier", [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const BarrierDesc&>(desc);
                engine::Scene& scene = build.layout.scene();
                // The boom's post at the right-hand edge, its arm reaching left across the lane.
                engine::GameObject& barrier = PlaceInLayout(build, "Barrier", s.place);
                const glm::vec3 ahead = barrier.rotation() * glm::vec3(0, 0, -kBoomAhead);
                const glm::vec3 right = barrier.rotation() * glm::vec3(0.5f * s.width, 0, 0);
                engine::GameObject& boom =
                    scene.Spawn(world::BarrierPrefab(s.width), s.place.at + ahead + right,
                                engine::Heading(s.place.heading + 180), &barrier);
                engine::GameObject* closed = boom.FindChild(world::PropParts::kClosed);
                engine::GameObject* open = boom.FindChild(world::PropParts::kOpen);
                // Standing still here starts the boom's timer.
                engine::GameObject& gate = scene.CreateObject("Gate", &barrier);
                AddVolume(gate, kWaitingArea);
                auto& timer = gate.AddComponent<LOL>();
                timer.partOne = closed;
                timer.partTwo = open;
                // The waiting place is the target; it counts as reached only through the
                // passage that comes on with the boom up, named as the course names the target.
                engine::GameObject& wait = PlaceInLayout(build, "Barrier Wait", s.place);
                AddRouteTarget(build, wait, RouteTarget::Kind::Stand,
                               {kWaitingArea.x, kWaitingArea.z}, "barrier", kBarrierColour);
                if (open) {
                    engine::GameObject& passage =
                        scene.CreateObject(std::to_string(build.targets.size() - 1), open);
                    passage.setPosition(s.place.at);
                    passage.setRotation(barrier.rotation());
                    passage.setTag("Target");
                    AddVolume(passage, kWaitingArea);
                }
                if (s.otherBus) {
                    BuildOtherBus(build, *s.otherBus, open);
                }
            }};
}

} // namespace brindor::content
