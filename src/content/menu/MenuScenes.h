#pragma once

namespace engine {
class Scene;
}

// The front end's scenes: the splash (0), the main menu (1) and the two loading screens (3
// into a mission, 4 back to the menu).
namespace brindor::content {

// The ad manager (first, so it outlives the splash), the first-time set-up and the splash
// screen with its bar and tips.
void BuildSplashScene(engine::Scene& scene);
void BuildLoadingToMission(engine::Scene& scene);
void BuildLoadingHome(engine::Scene& scene);
// MainMenuScene.cpp.
void BuildMainMenuScene(engine::Scene& scene);

} // namespace brindor::content
