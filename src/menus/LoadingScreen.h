#pragma once

#include "menus/FillingBar.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace brindor {

// The loading screen into a mission (scene 3): fills its bar in 400 frames while six tips go
// by, moves the banners to the top, then opens LevelsManager::LevelToLoad.
class LoadingScreen : public engine::Component {
public:
    static constexpr int kTipCount = 6;

    engine::Sprite* bar = nullptr;
    engine::Label* splashText = nullptr;
    std::vector<std::string> Text; // the tips, shown in order

    void OnStart() override;
    void OnFrame() override;

    const FillingBar& filling() const { return filling_; }

private:
    engine::Sequence StartRoutine();
    FillingBar filling_;
};

// The loading screen back to the menu (scene 4): the bar and the top banner only.
class LoadingHomeScript : public engine::Component {
public:
    engine::Sprite* bar = nullptr;

    void OnStart() override;
    void OnFrame() override;

    const FillingBar& filling() const { return filling_; }

private:
    engine::Sequence StartRoutine();
    FillingBar filling_;
};

// What both loading screens do when their bar is full: open the scene LevelToLoad names and
// take the top banner down.
void LeaveLoadingScreen();
// The top banner shown a second into a loading screen, if ads are still allowed then.
inline constexpr float kLoadingBannerSeconds = 1.0f;

} // namespace brindor
