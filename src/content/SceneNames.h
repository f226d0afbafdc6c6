#pragma once

#include "state/SceneIndex.h"

namespace brindor::content {

// The five scenes of the game, by build index, and the developer scenes.
enum SceneIndex : int {
    kSplash = scenes::kSplash,
    kMainMenu = scenes::kMainMenu,
    kGamePlay = scenes::kGamePlay,
    kLoadingToMission = scenes::kLoadingToMission,
    kLoadingToMenu = scenes::kLoadingToMenu,
    // Developer scenes, opened by name with --scene.
    kProvingGround = 10,
    kFreeDrive = 11,
    kGarage = 12,
};

} // namespace brindor::content
