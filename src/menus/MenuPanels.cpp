/*
 * Holds the button handlers of the small panels opened over the main menu, mostly closing them and
 * opening links. Closing undoes the banners that MainMenuScript raised when it opened the panel.
 */
#include "menus/MenuPanels.h"

#include "menus/MenuAds.h"
#include "mission/SceneSwitches.h"
#include "platform/device/Device.h"
#include "state/FirstRunDefaults.h"

namespace brindor {

namespace {
// A panel closed over the menu: its banners go and the menu's top banner comes back.
void CloseWithTopBanner(engine::Tween* panel) {
    switches::Hide(panel);
    menuads::Call(&AdsManager::HideRectangle);
    menuads::Call(&AdsManager::HideAdaptiveBanner);
    // Comes last, after the panel's own banners are down, and is the one step that depends on ads
    // being allowed.
    menuads::IfAllowed(&AdsManager::ShowBannerTop);
}

void Open(const std::string& link) {
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().OpenUrl(link);
    }
}
} // namespace

void FreeCashScript::CloseFreeCashButton() {
    CloseWithTopBanner(thisPanel);
}

void QuitScript::CloseQuitButton() {
    CloseWithTopBanner(thisPanel);
}

// Without a current device the press has no effect and the panel stays open.
void QuitScript::QuitYesButton() {
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().Quit();
    }
}

void QuitScript::RateUsLinkButton() {
    Open(RateUsLink);
}

void PrivacyPolicyScript::CloseButton() {
    switches::Hide(thisPanel);
    if (menuads::AdsAllowed()) {
        menuads::Call(&AdsManager::HideRectangle);
        menuads::Call(&AdsManager::HideAdaptiveBanner);
    }
}

// The panel closes along with opening the link, so the player comes back to the menu and not to
// the panel.
void PrivacyPolicyScript::PrivacyPolicyLinkButton() {
    Open(PrivacyPolicyLink);
    CloseButton();
}

void FirstTimeScript::OnStart() {
    defaults::FirstTimeSetUp();
}

} // namespace brindor
