#pragma once

#include "platform/cameras/BusCameras.h"

namespace engine {
class Scene;
}

namespace brindor::content {

// The views of the bus in the gameplay scene, tagged for the mission manager ("MainCamera",
// "C2" ... "C7"), which finds them while they are on and switches all but the main view off a
// moment into the mission. Until then only the main view's camera draws, so the first frame
// of a mission is already the chase view; each other view's camera wakes the first time its
// view is switched off. The driver's view looks out from just ahead of the windscreen over a
// dashboard that moves with it.
engine::BusCameraRig BuildGameplayViews(engine::Scene& scene);

// The far clip of the views: as far as the world's fog lets them see.
inline constexpr float kViewDistance = 700;

} // namespace brindor::content
