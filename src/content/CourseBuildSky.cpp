// Builds a "sky": one SkyboxChangeScript on a body whose parts are the gates (so each gate
// reports to the one cycle), each gate a volume under a slim arch over the road.
#include "bus/SkyboxChangeScript.h"
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

namespace {

constexpr float kGateHeight = 8;
constexpr float kGateDepth = 4;
constexpr glm::vec4 kArchColour{0.45f, 0.6f, 0.95f, 1};

// Builds two posts and a beam from half extents. For a width of 10 the posts stand at x = -5 and 5
// and rise from 0 to 8; the beam is centred at 8 and reaches 5.2 each way, covering the posts'
// outer edges.
void Arch(engine::GameObject& gate, float width) {
    engine::Scene& scene = gate.scene();
    auto part = [&](glm::vec3 at, glm::vec3 half) {
        engine::GameObject& o = scene.CreateObject("Arch", &gate);
        o.setLocalPosition(at);
        auto& hint = o.AddComponent<engine::ShapeHint>();
        hint.halfExtents = half;
        hint.colour = kArchColour;
    };
    const float x = 0.5f * width;
    part({-x, 0.5f * kGateHeight, 0}, {0.2f, 0.5f * kGateHeight, 0.2f});
    part({x, 0.5f * kGateHeight, 0}, {0.2f, 0.5f * kGateHeight, 0.2f});
    part({0, kGateHeight, 0}, {x + 0.2f, 0.25f, 0.3f});
}

} // namespace

CourseKindBuilder SkyKindBuilder() {
    return {"sky", [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const SkyDesc&>(desc);
                engine::GameObject& cycle =
                    build.layout.scene().CreateObject("Sky Cycle", &build.layout);
                auto& body = cycle.AddComponent<engine::Rigidbody>();
                // Kinematic and free of gravity, the shared body stays where it is instead of
                // falling with its gates.
                body.isKinematic = true;
                body.useGravity = false;
                for (const CoursePlace& place : s.gates) {
                    engine::GameObject& gate = PlaceInLayout(build, "Sky Gate", place);
                    // This ties the gate's volume to the shared body; left directly under the
                    // layout, it would not report the bus to the script.
                    gate.SetParent(&cycle);
                    AddVolume(gate, {s.width, kGateHeight, kGateDepth});
                    Arch(gate, s.width);
                }
                // The counter starts at 1, so entry 1 shows before any gate is passed and the
                // first gate brings entry 2.
                cycle.AddComponent<SkyboxChangeScript>().Skybox = s.skies;
            }};
}

} // namespace brindor::content
