// Builds "cargo": the cargo run (CargoBuilder.h) with the HUD's parking display, its two bays
// the guidance's targets.
#include "content/CargoBuilder.h"
#include "content/CourseBuilders.h"
#include "content/CourseDescs.h"

namespace brindor::content {

CourseKindBuilder CargoKindBuilder() {
    return {"cargo", [](CourseBuild& build, const std::any& desc) {
                const auto& s = std::any_cast<const CargoDesc&>(desc);
                CargoHud hud;
                hud.parkingSprite = build.parkingSprite;
                hud.parkingBar = build.parkingBar;
                const BuiltCargo cargo = BuildCargoRun(build.layout, s, build.hudRoot, hud);
                build.targets.push_back(cargo.loadingGuide);
                build.targets.push_back(cargo.dropOffGuide);
            }};
}

} // namespace brindor::content
