// Builds a "stand": the yellow paint, the bay's markings and a ParkingScript volume.
#include "bus/ParkingScript.h"
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "content/world/RouteProps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

namespace {
constexpr glm::vec4 kStandPaint{0.95f, 0.85f, 0.2f, 1};
constexpr float kVolumeHeight = 4;
} // namespace

CourseKindBuilder StandKindBuilder() {
    return {"stand", [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const StandDesc&>(desc);
                engine::GameObject& stand = PlaceInLayout(build, "Bus Stand", s.place);
                AddGroundPaint(stand, s.size, kStandPaint);
                // The half turn puts the markings' mouth behind the parked bus, where it drives
                // in: a stand at heading 90 gets markings at 270.
                build.layout.scene().Spawn(world::ParkingBayPrefab(s.size), s.place.at,
                                           engine::Heading(s.place.heading + 180), &stand);
                // The size is across and along, so its y becomes the volume's depth, not its
                // height.
                AddVolume(stand, {s.size.x, kVolumeHeight, s.size.y});
                auto& bay = stand.AddComponent<ParkingScript>();
                // The display comes from the build, so all its stands and bays drive the same one.
                bay.parkingSprite = build.parkingSprite;
                bay.parkingBar = build.parkingBar;
                // Must follow the Spawn above, which puts the glow at this path.
                bay.effectOnParking = stand.FindChild("ParkingBay/Effect");
                AddRouteTarget(build, stand, RouteTarget::Kind::Stand, s.size, "stand",
                               kStandPaint);
            }};
}

} // namespace brindor::content
