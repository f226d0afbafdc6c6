// Builds a "bay": its markings, its volume with an OnFinalColliderScript (two markers: both
// bumpers inside) or a ParkingScript (one: the body inside), and its guidance target.
#include "bus/OnFinalColliderScript.h"
#include "bus/ParkingScript.h"
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "content/world/RouteProps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

namespace {
constexpr glm::vec4 kBayColour{0.25f, 0.9f, 0.35f, 1};
constexpr float kVolumeHeight = 4;
} // namespace

CourseKindBuilder BayKindBuilder() {
    return {
        "bay", [](CourseBuild& build, const std::any& desc) {
            const auto& s = std::any_cast<const BayDesc&>(desc);
            engine::GameObject& bay = PlaceInLayout(build, "Parking Bay", s.place);
            // The markings' mouth is at their -Z: ahead of a bus that reversed in, behind
            // one that drove in.
            build.layout.scene().Spawn(world::ParkingBayPrefab(s.size), s.place.at,
                                       engine::Heading(s.place.heading + (s.reverse ? 0 : 180)),
                                       &bay);
            AddVolume(bay, {s.size.x, kVolumeHeight, s.size.y});
            ParkingBay* script = nullptr;
            if (s.markers == 2) {
                script = &bay.AddComponent<OnFinalColliderScript>();
            } else {
                script = &bay.AddComponent<ParkingScript>();
            }
            script->parkingSprite = build.parkingSprite;
            script->parkingBar = build.parkingBar;
            script->effectOnParking = bay.FindChild("ParkingBay/Effect");
            AddRouteTarget(build, bay, RouteTarget::Kind::Bay, s.size, "bay", kBayColour).reverse =
                s.reverse;
        }};
}

} // namespace brindor::content
