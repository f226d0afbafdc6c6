#pragma once

namespace brindor {

// The scene the loading screens open next: 2 = the gameplay scene, 1 = the main menu. The
// mission manager sets it as a mission ends; the level selection (`LevelsManager`) carries it
// under its own name.
struct LoadingTarget {
    static inline int LevelToLoad = 1;
};

} // namespace brindor
