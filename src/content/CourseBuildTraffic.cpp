// Builds "traffic": the route's lane and its cars, dressed, each with its wear.
#include "bus/CarDamageScript.h"
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"
#include "content/CourseParts.h"
#include "content/world/CarLooks.h"
#include "content/world/Palette.h"
#include "platform/scene/GameObject.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"

#include <iterator>

namespace brindor::content {

CourseKindBuilder TrafficKindBuilder() {
    return {"traffic", [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const TrafficDesc&>(desc);
                engine::LanePath& lane = BuildCourseLane(build, "Course Traffic", s.line, s.loop);
                constexpr int kPaints = static_cast<int>(std::size(world::palette::kCars));
                // With no cars the loop never runs, so the division by the count is never by zero.
                // Four cars on a lane 200 long start at 0, 50, 100 and 150, leaving an even gap
                // across the join of a loop.
                for (int i = 0; i < s.cars; ++i) {
                    const float start =
                        lane.length() * static_cast<float>(i) / static_cast<float>(s.cars);
                    // A little spread of speeds, so the cars do not move as one block.
                    const float speed = s.speed * (0.9f + 0.05f * static_cast<float>(i % 4));
                    // Stepping by three keeps neighbours' paints apart: a palette of 8 would give
                    // 1, 4, 7, 2, 5, 0, 3, 6 before repeating. A palette size divisible by three
                    // would use just a third of the paints.
                    const glm::vec4 paint = world::palette::kCars[(3 * i + 1) % kPaints];
                    engine::GameObject& car =
                        engine::BuildTrafficCar(build.layout.scene(), lane, start, speed, paint);
                    car.SetParent(&build.layout);
                    world::DressCar(car, paint);
                    auto& wear = car.AddComponent<CarDamageScript>();
                    wear.damageConstant = s.damage;
                    wear.carHealth = s.health;
                }
            }};
}

} // namespace brindor::content
