#pragma once

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace brindor {

// The one place that talks to the advertising providers. It owns four banner slots, three
// interstitial slots and the rewarded video, offers the placements the rest of the game asks
// for (through AdsManager::Instance()), and reports a rewarded video watched to its end.
//
// With the ads-removed flag set, no banner, rectangle or interstitial is requested or shown;
// rewarded videos stay available because the player opts into them. The full-width shows and
// the hides do not test the flag (their callers do). Each slot holds at most one view: a show
// or request destroys the slot's previous one first.
//
// The first AdsManager created becomes the instance and survives every scene switch, with its
// slots and loaded adverts. Provider events arrive on the game thread, in the frame after the
// provider raised them.
class AdsManager : public engine::Component, public engine::Singleton<AdsManager> {
public:
    // The grant for the reward code recorded before a provider-B video was shown
    // (MainMenuScript.RewardedAdCheck): run on the game thread, after the rewarded handler's log
    // line. The grant reads the code and sets it back to 0 itself.
    static inline std::function<void()> RewardGrant;

    // The video-ads service's game identifier (a build setting).
    std::string videoAdsGameId;

    // Banner slots: standard banner at the top (and top corners), at the bottom (and bottom
    // corners), the medium rectangle, and the full-width banner.
    std::unique_ptr<engine::ads::BannerView> bannerViewTop;
    std::unique_ptr<engine::ads::BannerView> bannerViewBottom;
    std::unique_ptr<engine::ads::BannerView> bannerViewRectangle;
    std::unique_ptr<engine::ads::BannerView> bannerViewAdaptive;
    // Interstitial slots.
    std::unique_ptr<engine::ads::InterstitialAd> SplashInterstitial;
    std::unique_ptr<engine::ads::InterstitialAd> ButtonInterstitial;
    std::unique_ptr<engine::ads::InterstitialAd> CompleteFailInterstitial;
    // Provider B's rewarded video, one object for the whole SDK; taken at start.
    engine::ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;

    AdsManager();

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

    // A fresh request for every load.
    engine::ads::AdRequest CreateAdRequest() const;

    // Banners.
    void ShowAdaptiveBannerTop();
    void ShowAdaptiveBannerBottom();
    void ShowBannerSplash();
    void ShowBannerTop();
    void ShowBannerTopLeft();
    void ShowBannerTopRight();
    void ShowBannerBottom();
    void ShowBannerBottomLeft();
    void ShowBannerBottomRight();
    void ShowRectangleSplash();
    void ShowRectanagleTopLeft();
    void ShowRectanagleBottomLeft();
    void ShowRectangleBottomRight();
    void HideAdaptiveBanner();
    void HideBannerTop();
    void HideBannerBottom();
    void HideRectangle();

    // Flag-guarded wrappers of the banner shows.
    void BannerSplash();
    void RectangleSplash();
    void TopBanner();
    void TopLeftBanner();
    void BottomBanner();
    void BottomLeftBanner();
    void BottomRightBanner();
    void RectangleBottomLeftBanner();
    void RectangleBottomRightBanner();

    // Interstitials.
    void RequestInterstitialSplash();
    void RequestInterstitialButton();
    void RequestInterstitialCompleteFail();
    void ShowInterstitialSplash();
    void ShowInterstitialButton();
    void ShowInterstitialCompleteFail();

    // Rewarded video.
    void RequestRewardBasedVideo();
    void ShowRewardedVideo();
    void RewardedRequest();

    // Placements.
    void Splash();
    void GameComplete();
    void GameOver();
    void GamePause();
    void GameQuit();
    void RandomInterstitial();

    // Banner events.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    // Interstitial events.
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    // Rewarded-video events.
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const engine::ads::Reward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

private:
    // The saved ads-removed flag, InappRemoveAds = 1.
    static bool AdsRemoved();
    void ShowBannerIn(std::unique_ptr<engine::ads::BannerView>& slot, std::string_view adUnit,
                      engine::ads::AdSize size, engine::ads::AdPosition position);
    void RequestInterstitialIn(std::unique_ptr<engine::ads::InterstitialAd>& slot,
                               std::string_view adUnit);
    void ShowAndRequestNext(std::unique_ptr<engine::ads::InterstitialAd>& slot,
                            void (AdsManager::*request)());
    void AttachRewardedHandlers();
    void DetachRewardedHandlers();

    struct RewardedHandlerIds {
        int loaded = 0, failed = 0, opening = 0, started = 0, rewarded = 0, closed = 0, left = 0;
    };
    RewardedHandlerIds rewardedHandlers_;
    bool rewardedAttached_ = false;
};

} // namespace brindor
