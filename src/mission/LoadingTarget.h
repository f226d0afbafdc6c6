#pragma once

namespace brindor {

// The scene the loading screens open next: 2 = the gameplay scene, 1 = the main menu. The
// mission manager sets it as a mission ends; the level selection (`LevelsManager`) carries it
// under its own name. It starts at 0, so a loading screen entered before anything chose a
// scene opens the splash.
struct LoadingTarget {
    static inline int LevelToLoad = 0;
};

} // namespace brindor
