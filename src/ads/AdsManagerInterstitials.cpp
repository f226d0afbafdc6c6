// AdsManager: interstitials, the rewarded video and the placements.
#include "BuildSettings.h"
#include "ads/AdsManager.h"
#include "platform/ads/VideoAdsService.h"

namespace brindor {

namespace ads = engine::ads;

// Fills one slot with a new advert and starts loading it. The slot is passed by reference, so the
// splash, button and complete/fail adverts share this path and differ just in slot and ad unit.
void AdsManager::RequestInterstitialIn(std::unique_ptr<ads::InterstitialAd>& slot,
                                       std::string_view adUnit) {
    if (AdsRemoved()) {
        return;
    }
    // A slot holds one advert at a time, so an earlier one is destroyed and released before its
    // replacement is built.
    if (slot) {
        slot->Destroy();
        slot.reset();
    }
    slot = std::make_unique<ads::InterstitialAd>(std::string(adUnit));
    auto& i = *slot;
    // The handlers are attached before LoadAd, so an event raised during that call is not missed.
    // They capture this, so the manager has to outlive the events of its adverts.
    i.OnAdLoaded.Add([this] { HandleInterstitialLoaded(); });
    i.OnAdFailedToLoad.Add(
        [this](const std::string& message) { HandleInterstitialFailedToLoad(message); });
    i.OnAdOpened.Add([this] { HandleInterstitialOpened(); });
    i.OnAdClosed.Add([this] { HandleInterstitialClosed(); });
    i.OnAdLeftApplication.Add([this] { HandleInterstitialLeftApplication(); });
    i.LoadAd(CreateAdRequest());
}

void AdsManager::RequestInterstitialSplash() {
    RequestInterstitialIn(SplashInterstitial, build::kAdUnitSplashInterstitial);
}

void AdsManager::RequestInterstitialButton() {
    RequestInterstitialIn(ButtonInterstitial, build::kAdUnitButtonInterstitial);
}

void AdsManager::RequestInterstitialCompleteFail() {
    RequestInterstitialIn(CompleteFailInterstitial, build::kAdUnitCompleteFailInterstitial);
}

// The request runs whether or not something was shown, so a slot that was empty or still loading
// starts afresh here.
void AdsManager::ShowAndRequestNext(std::unique_ptr<ads::InterstitialAd>& slot,
                                    void (AdsManager::*request)()) {
    if (slot && slot->IsLoaded()) {
        slot->Show();
    }
    // The shown advert stays up while its slot loads the next one.
    (this->*request)();
}

// Shows or requests, not both: after a show, no new splash advert is asked for here.
void AdsManager::ShowInterstitialSplash() {
    if (SplashInterstitial && SplashInterstitial->IsLoaded()) {
        SplashInterstitial->Show();
    } else {
        RequestInterstitialSplash();
    }
}

void AdsManager::ShowInterstitialButton() {
    if (!AdsRemoved()) {
        ShowAndRequestNext(ButtonInterstitial, &AdsManager::RequestInterstitialButton);
    }
}

// The check comes before the show because an advert loaded before adverts were removed may still
// sit in the slot.
void AdsManager::ShowInterstitialCompleteFail() {
    if (!AdsRemoved()) {
        ShowAndRequestNext(CompleteFailInterstitial, &AdsManager::RequestInterstitialCompleteFail);
    }
}

// One rewarded video object is loaded again and again, where interstitials get a new object per
// request. AdsRemoved is not consulted on this path, so rewarded videos stay on offer after
// adverts are removed.
void AdsManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo) {
        rewardBasedVideo->LoadAd(CreateAdRequest(), std::string(build::kAdUnitRewardedVideo));
    }
}

void AdsManager::ShowRewardedVideo() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        rewardBasedVideo->Show();
    }
    RequestRewardBasedVideo();
}

void AdsManager::RewardedRequest() {
    RequestRewardBasedVideo();
}

void AdsManager::Splash() {
    if (!AdsRemoved()) {
        ShowInterstitialSplash();
    }
}

// The video service goes first and the complete/fail interstitial is the fallback, left loaded for
// later when the video plays. With neither ready, nothing is shown and no request is made.
void AdsManager::GameComplete() {
    if (AdsRemoved()) {
        return;
    }
    auto& videoAds = ads::VideoAdsService::Get();
    if (videoAds.IsReady()) {
        videoAds.Show();
    } else if (CompleteFailInterstitial && CompleteFailInterstitial->IsLoaded()) {
        CompleteFailInterstitial->Show();
        RequestInterstitialCompleteFail();
    }
}

void AdsManager::GameOver() {
    GameComplete();
}

// The order is the reverse of GameComplete: the button interstitial first, the video service as
// the fallback. The slot is refilled just after it was shown, unlike in ShowInterstitialButton,
// which requests either way.
void AdsManager::GamePause() {
    if (AdsRemoved()) {
        return;
    }
    auto& videoAds = ads::VideoAdsService::Get();
    if (ButtonInterstitial && ButtonInterstitial->IsLoaded()) {
        ButtonInterstitial->Show();
        RequestInterstitialButton();
    } else if (videoAds.IsReady()) {
        videoAds.Show();
    }
}

void AdsManager::GameQuit() {
    GamePause();
}

void AdsManager::RandomInterstitial() {
    if (!AdsRemoved()) {
        ShowInterstitialButton();
    }
}

} // namespace brindor
