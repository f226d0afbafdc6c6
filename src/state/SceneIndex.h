#pragma once

// The game's five scenes by build index. Every switch between the menus and a mission passes
// through a loading scene, which opens LevelsManager::LevelToLoad.
namespace brindor::scenes {

inline constexpr int kSplash = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kGamePlay = 2;
inline constexpr int kLoadingToMission = 3;
inline constexpr int kLoadingToMenu = 4;

} // namespace brindor::scenes
