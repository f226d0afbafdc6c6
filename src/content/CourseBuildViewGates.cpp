// Builds "viewGates": the two gate volumes, tagged "ColliderOne" and "ColliderTwo" (the second
// armed by passing the first), and the fitting that hands them to the player's bus.
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "content/ViewGateFitting.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

namespace {
constexpr float kGateHeight = 8;
constexpr float kGateDepth = 4;
} // namespace

CourseKindBuilder ViewGatesKindBuilder() {
    return {"viewGates", [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const ViewGatesDesc&>(desc);
                engine::GameObject& group =
                    build.layout.scene().CreateObject("View Gates", &build.layout);
                auto gate = [&](const char* tag, const CoursePlace& place) -> engine::GameObject& {
                    engine::GameObject& g = PlaceInLayout(build, tag, place);
                    g.SetParent(&group);
                    g.setTag(tag);
                    AddVolume(g, {s.width, kGateHeight, kGateDepth});
                    return g;
                };
                auto& fitting = group.AddComponent<ViewGateFitting>();
                fitting.gateOne = &gate("ColliderOne", s.one);
                fitting.gateTwo = &gate("ColliderTwo", s.two);
                fitting.gateTwo->SetActive(false);
            }};
}

} // namespace brindor::content
