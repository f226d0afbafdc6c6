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

// The splash (scene 0): fills its bar in 400 frames while seven tips go by, writes the fuel's
// first-run value, asks for the first adverts (the splash interstitial at 1.5 s, the top
// banner at 2 s, the interstitial shown at 10 s) and then opens the main menu.
class SplashScript : public engine::Component {
public:
    static constexpr int kTipCount = 7;
    static constexpr float kRequestInterstitialSeconds = 1.5f;
    static constexpr float kBannerSeconds = 2.0f;
    static constexpr float kSplashAdSeconds = 10.0f;

    engine::Sprite* bar = nullptr;
    engine::Label* splashText = nullptr;
    std::vector<std::string> Text; // the tips, shown in order

    void OnStart() override;
    void OnFrame() override;

    // Asks the ad manager for the splash interstitial.
    void RequestInterstitial();

    const FillingBar& filling() const { return filling_; }

private:
    engine::Sequence StartRoutine();
    FillingBar filling_;
};

} // namespace brindor
