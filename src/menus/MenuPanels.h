#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace engine {
class Tween;
}

namespace brindor {

// The main menu's small panels, each with its close handler and the banners it restores.

// Free cash: a rewarded video pays coins (the offer sits on the panel's video button).
class FreeCashScript : public engine::Component {
public:
    engine::Tween* thisPanel = nullptr;
    void CloseFreeCashButton();
};

// Quitting, asked for first.
class QuitScript : public engine::Component {
public:
    engine::Tween* thisPanel = nullptr;
    std::string RateUsLink;
    void CloseQuitButton();
    void QuitYesButton();
    void RateUsLinkButton();
};

// The privacy policy, read in the browser.
class PrivacyPolicyScript : public engine::Component {
public:
    engine::Tween* thisPanel = nullptr;
    std::string PrivacyPolicyLink;
    void CloseButton();
    void PrivacyPolicyLinkButton();
};

// On the very first start: the daily bonus counts its days from now.
class FirstTimeScript : public engine::Component {
public:
    void OnStart() override;
};

} // namespace brindor
