#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// Level selection. Also holds the scene the loading screens open next.
class LevelsManager : public engine::Component {
public:
    static inline int LevelToLoad = 1; // 2 = the gameplay scene, 1 = the main menu
};

} // namespace brindor
