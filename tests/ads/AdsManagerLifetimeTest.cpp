// AdsManager's life: creation and start with the providers, and the one instance carrying its
// slots across scene switches.
#include "AdsFixture.h"
#include "BuildSettings.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardBasedVideoAd.h"

#include <gtest/gtest.h>

using brindor::AdsManager;

TEST(AdsManagerLifetime, CreationAndStartSetTheProvidersUpAndCreateNoAdverts) {
    test::AdsFixture f;
    f.rt.scenes().Register(0, "splash", [](engine::Scene& s) {
        s.CreateObject("AdsManager").AddComponent<AdsManager>();
    });
    f.rt.scenes().OpenNow(0);
    // Created: the instance, kept across switches, and the video service initialising.
    auto* m = AdsManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->gameObject().survivesSceneSwitch());
    const auto& videoAds = f.net.videoAds();
    EXPECT_TRUE(videoAds.isInitialized());
    EXPECT_EQ(videoAds.gameId(), brindor::build::kProviderAGameId);
    EXPECT_FALSE(videoAds.testMode());
    EXPECT_FALSE(engine::ads::MobileAds::initialized());

    f.rt.RunFrames(1); // start
    EXPECT_TRUE(engine::ads::MobileAds::initialized());
    EXPECT_EQ(engine::ads::MobileAds::appId(), brindor::build::kProviderBAppId);
    EXPECT_TRUE(engine::ads::MobileAds::pauseOnBackground());
    EXPECT_EQ(m->rewardBasedVideo, &f.net.rewardBasedVideo());
    f.Settle();
    EXPECT_FALSE(m->bannerViewTop || m->bannerViewBottom || m->bannerViewRectangle ||
                 m->bannerViewAdaptive);
    EXPECT_FALSE(m->SplashInterstitial || m->ButtonInterstitial || m->CompleteFailInterstitial);
    EXPECT_FALSE(m->rewardBasedVideo->IsLoaded() || m->rewardBasedVideo->loading());
    EXPECT_TRUE(f.net.videoAds().IsReady()); // its first video arrived
}

TEST(AdsManagerLifetime, TheInstanceSurvivesASceneSwitchWithItsSlots) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager();
    // The menu scene carries a manager of its own; the first one stays the instance.
    f.rt.scenes().Register(1, "menu", [](engine::Scene& s) {
        s.CreateObject("AdsManager").AddComponent<AdsManager>();
        s.CreateObject("Canvas");
    });
    m.ShowBannerBottomLeft();
    m.RequestInterstitialButton();
    m.RequestRewardBasedVideo();
    f.Settle();
    const auto* banner = m.bannerViewBottom.get();
    const auto* interstitial = m.ButtonInterstitial.get();

    f.rt.scenes().LoadScene(1);
    f.rt.RunFrames(2);
    ASSERT_EQ(f.rt.scenes().activeBuildIndex(), 1);
    EXPECT_EQ(AdsManager::Instance(), &m);
    EXPECT_EQ(&m.gameObject().scene(), &f.rt.scene());
    EXPECT_EQ(f.rt.scene().FindObjectsOfType<AdsManager>().size(), 2u);
    EXPECT_EQ(m.bannerViewBottom.get(), banner);
    EXPECT_TRUE(m.bannerViewBottom->visible());
    EXPECT_EQ(m.ButtonInterstitial.get(), interstitial);
    EXPECT_TRUE(m.ButtonInterstitial->IsLoaded());

    // Its handlers still work, and the second manager does not pay the reward again.
    AdsManager::Instance()->ShowRewardedVideo();
    f.Seconds(15.5);
    f.net.CloseFullScreen();
    f.Settle();
    EXPECT_EQ(f.grants, 1);
    EXPECT_EQ(f.Count("HandleRewardBasedVideoRewarded event received for 1 coins"), 1);

    // And back again, through a scene without a manager.
    f.rt.scenes().Register(2, "gameplay", [](engine::Scene&) {});
    f.rt.scenes().LoadScene(2);
    f.rt.RunFrames(1);
    EXPECT_EQ(AdsManager::Instance(), &m);
    m.GamePause();
    EXPECT_TRUE(f.FullScreenIs(engine::ads::FullScreenAd::Kind::Interstitial));
}
