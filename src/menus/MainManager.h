#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Singleton.h"

#include <array>

namespace engine {
class GameObject;
class Label;
} // namespace engine

namespace brindor {

class LevelsManager;

// Scene references the menu's panels share. Instance() finds the scene's one, or makes an
// object "MainManager" carrying a fresh one.
class MainManager : public engine::Component, public engine::Singleton<MainManager> {
public:
    static constexpr const char* kHolderName = "MainManager";

    LevelsManager* levelsManager = nullptr;      // enabled while the level selection is in use
    engine::GameObject* ObjectiveText = nullptr; // the highlighted mission's objective, typed out
    std::array<engine::GameObject*, 8> GiftSprite{}; // the daily gift's pictures
    engine::Label* freeCashText = nullptr;           // the free-cash panel's message line
};

} // namespace brindor
