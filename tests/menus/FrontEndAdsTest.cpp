// The front end's adverts through the frame loop: the splash's three calls at their moments
// (and none with ads removed), the loading screens' banners, the menu's start-up placements
// and the banners each panel puts up and takes down.
#include "FrontEnd.h"
#include "platform/ads/FullScreenAd.h"

#include <gtest/gtest.h>
#include <optional>

namespace keys = brindor::keys;
using brindor::AdsManager;
using brindor::content::kLoadingToMenu;
using brindor::content::kLoadingToMission;
using brindor::content::kMainMenu;
using brindor::content::kSplash;
using Kind = engine::ads::FullScreenAd::Kind;

namespace {

bool Up(const std::unique_ptr<engine::ads::BannerView>& view) {
    return view && view->visible();
}

} // namespace

// Frames count from the splash's opening; its start runs in frame 2, and the waits are game
// time from there: 1.5 s is 45 frames, 2 s 60, 10 s 300. Each call's effect shows a frame
// after it (the network answers in a later frame).
TEST(SplashAds, TheInterstitialIsAskedForAt1_5sTheBannerShownAt2sAndTheAdvertAt10s) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "ads removed" : "ads allowed");
        test::FrontEnd f;
        f.store.SetInt(keys::InappRemoveAds, removed ? 1 : 0);
        f.Open(kSplash);
        std::optional<int> requested, banner, shown;
        for (int frame = 1; frame <= 380 && f.scene() == kSplash; ++frame) {
            f.rt.Frame(1.0 / 30);
            f.net.WaitIdle();
            AdsManager& ads = f.ads();
            if (!requested && ads.SplashInterstitial) {
                requested = frame;
            }
            if (!banner && ads.bannerViewAdaptive) {
                banner = frame;
            }
            if (!shown && f.net.fullScreen() && f.net.fullScreen()->kind == Kind::Interstitial) {
                shown = frame;
            }
        }
        if (removed) {
            EXPECT_FALSE(requested || banner || shown);
            continue;
        }
        ASSERT_TRUE(requested && banner && shown);
        EXPECT_NEAR(*requested, 2 + 45, 1);
        EXPECT_NEAR(*banner, 2 + 60, 1);
        EXPECT_NEAR(*shown, 2 + 300, 2);
        EXPECT_TRUE(Up(f.ads().bannerViewAdaptive)) << "the banner stays up on the splash";
    }
}

TEST(SplashAds, TheTopBannerGoesWhenTheBarIsFull) {
    test::FrontEnd f;
    f.Open(kSplash);
    f.RunUntilSceneChanges(1000);
    ASSERT_EQ(f.scene(), kMainMenu);
    f.Settle();
    EXPECT_FALSE(Up(f.ads().bannerViewAdaptive));
}

// The mission loading screen takes the bottom banner and the rectangle down at once and puts
// the full-width banner up a second later; the home one only the banner. With ads removed
// neither touches a banner on entry.
TEST(LoadingAds, TheLoadingScreensMoveTheBannersToTheTop) {
    for (int scene : {kLoadingToMission, kLoadingToMenu}) {
        for (bool removed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "scene " << scene << (removed ? ", removed" : ""));
            test::FrontEnd f;
            f.Open(kMainMenu);
            f.Settle();
            f.ads().ShowBannerBottom();
            f.ads().ShowRectanagleBottomLeft();
            f.Settle();
            ASSERT_TRUE(Up(f.ads().bannerViewBottom) && Up(f.ads().bannerViewRectangle));
            f.store.SetInt(keys::InappRemoveAds, removed ? 1 : 0);
            brindor::LevelsManager::LevelToLoad = kMainMenu;
            engine::Scenes().LoadScene(scene);
            f.Frames(2); // the switch, then the start
            f.Settle();
            const bool hidden = !Up(f.ads().bannerViewBottom) && !Up(f.ads().bannerViewRectangle);
            EXPECT_EQ(hidden, scene == kLoadingToMission && !removed);
            EXPECT_FALSE(Up(f.ads().bannerViewAdaptive));
            f.Frames(30);
            f.Settle();
            EXPECT_EQ(Up(f.ads().bannerViewAdaptive), !removed);
        }
    }
}
