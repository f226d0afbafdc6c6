#pragma once

#include "mission/MissionTable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"

#include <array>

namespace brindor {

// The level set-up of the gameplay scene: the bus models, spawn points and the 50 mission
// layouts (one switched on). Instance() creates a holder named "GamePlayScript" when needed.
class GamePlayScript : public engine::Component, public engine::Singleton<GamePlayScript> {
public:
    static constexpr const char* kHolderName = "GamePlayScript";

    // L1 ... L50: index = mission - 1.
    std::array<engine::GameObject*, kMissionCount> L{};

    // The mission whose layout is active, or 0 when none is.
    int ActiveLayoutMission() const {
        for (int m = 1; m <= kMissionCount; ++m) {
            const auto* layout = L[std::size_t(m - 1)];
            if (layout && layout->activeSelf()) {
                return m;
            }
        }
        return 0;
    }
};

} // namespace brindor
