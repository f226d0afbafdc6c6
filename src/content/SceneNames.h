#pragma once

namespace brindor::content {

// The five scenes of the game, by build index.
enum SceneIndex : int {
    kSplash = 0,
    kMainMenu = 1,
    kGamePlay = 2,
    kLoadingToMission = 3,
    kLoadingToMenu = 4,
    // Developer scenes, opened by name with --scene.
    kProvingGround = 10,
    kFreeDrive = 11,
    kGarage = 12,
};

} // namespace brindor::content
