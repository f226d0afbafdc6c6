// "bay": a marked parking bay, entered forwards or in reverse. With "markers": 1 the body of
// the bus must stand in it; with 2 (the default) both its bumpers must. Five seconds parked
// win the mission. The place's heading is the way the parked bus faces.
//   {"kind": "bay", <place>, "size": [4.6, 16], "reverse": true, "markers": 2}
#include "bus/OnFinalColliderScript.h"
#include "bus/ParkingScript.h"
#include "content/CourseParts.h"
#include "content/CoursePlace.h"
#include "content/world/JsonFields.h"
#include "content/world/RouteProps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

namespace {

constexpr glm::vec4 kBayColour{0.25f, 0.9f, 0.35f, 1};
constexpr float kVolumeHeight = 4;

struct BayDesc {
    CoursePlace place;
    glm::vec2 size{4.6f, 16};
    bool reverse = false;
    int markers = 2;
};

} // namespace

CourseKind BayKind() {
    return {
        "bay",
        [](world::FieldReader& in, const CourseLoadContext& context) -> std::any {
            BayDesc s;
            if (auto place = ReadPlace(in, context)) {
                s.place = *place;
            }
            s.size = ReadStandingArea(in, s.size);
            s.reverse = in.Flag("reverse", false);
            s.markers = in.Whole("markers", 2, 1, 2);
            return s;
        },
        [](CourseBuild& build, const std::any& desc) {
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
