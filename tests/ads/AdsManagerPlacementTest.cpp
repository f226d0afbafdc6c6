// AdsManager placements: the ads-removed rule of every operation, slot replacement, and which
// advert each end-screen and pause placement picks.
#include "AdsFixture.h"
#include "BuildSettings.h"

#include <gtest/gtest.h>

using brindor::AdsManager;
using Kind = engine::ads::FullScreenAd::Kind;
using P = engine::ads::AdPosition;
using BannerSlot = std::unique_ptr<engine::ads::BannerView> AdsManager::*;
using InterstitialSlot = std::unique_ptr<engine::ads::InterstitialAd> AdsManager::*;

namespace {

using Probe = std::function<bool(AdsManager&, test::AdsFixture&)>;

// The probe holds a pointer to the slot member, not a view, so it can be built before the manager
// exists and reads whichever view is in the slot when asked. An empty slot gives false. The
// position is part of the test because several operations share one slot: ShowBannerTop and
// ShowBannerTopLeft both fill bannerViewTop, and only the position tells them apart.
Probe BannerUp(BannerSlot slot, P position) {
    return [slot, position](AdsManager& m, test::AdsFixture&) {
        auto& view = m.*slot;
        return view && view->visible() && view->position() == position;
    };
}
// The null check comes first because a slot is empty until an interstitial is requested for it,
// which is what a refused request can leave behind.
Probe Loaded(InterstitialSlot slot) {
    return [slot](AdsManager& m, test::AdsFixture&) { return m.*slot && (m.*slot)->IsLoaded(); };
}
// This asks the network what is up rather than looking in a slot, because showing the button
// interstitial puts the next, still unloaded one in its slot at once.
Probe OnScreen(Kind kind) {
    return [kind](AdsManager&, test::AdsFixture& f) { return f.FullScreenIs(kind); };
}
Probe RewardedLoaded() {
    return [](AdsManager& m, test::AdsFixture&) { return m.rewardBasedVideo->IsLoaded(); };
}

} // namespace

// Every row runs twice, each time on a fresh fixture: with ads on the operation must take effect,
// and with the flag set it must do so just where whenRemoved is true. So ShowBannerTop has to give
// true then false, and ShowAdaptiveBannerTop true both times. A new operation on the manager needs
// a row here to be covered.
TEST(AdsManagerPlacements, EveryOperationKeepsTheAdsRemovedRule) {
    using Act = void (AdsManager::*)();
    struct Case {
        const char* name;
        Act act;
        Probe tookEffect;
        bool whenRemoved;      // still takes effect with the flag set
        Act prepare = nullptr; // run while ads are allowed, before the flag is set
    };
    const auto top = &AdsManager::bannerViewTop;
    const auto bottom = &AdsManager::bannerViewBottom;
    const auto rect = &AdsManager::bannerViewRectangle;
    // Full-width banners have a slot of their own, and their rows are the banner rows that still
    // take effect with the flag set.
    const auto wide = &AdsManager::bannerViewAdaptive;
    const Case cases[] = {
        {"ShowAdaptiveBannerTop", &AdsManager::ShowAdaptiveBannerTop, BannerUp(wide, P::Top), true},
        {"ShowAdaptiveBannerBottom", &AdsManager::ShowAdaptiveBannerBottom,
         BannerUp(wide, P::Bottom), true},
        {"ShowBannerSplash", &AdsManager::ShowBannerSplash, BannerUp(top, P::TopRight), false},
        {"ShowBannerTop", &AdsManager::ShowBannerTop, BannerUp(top, P::Top), false},
        {"ShowBannerTopLeft", &AdsManager::ShowBannerTopLeft, BannerUp(top, P::TopLeft), false},
        {"ShowBannerTopRight", &AdsManager::ShowBannerTopRight, BannerUp(top, P::TopRight), false},
        {"ShowBannerBottom", &AdsManager::ShowBannerBottom, BannerUp(bottom, P::Bottom), false},
        {"ShowBannerBottomLeft", &AdsManager::ShowBannerBottomLeft, BannerUp(bottom, P::BottomLeft),
         false},
        {"ShowBannerBottomRight", &AdsManager::ShowBannerBottomRight,
         BannerUp(bottom, P::BottomRight), false},
        {"ShowRectangleSplash", &AdsManager::ShowRectangleSplash, BannerUp(rect, P::TopLeft),
         false},
        {"ShowRectanagleTopLeft", &AdsManager::ShowRectanagleTopLeft, BannerUp(rect, P::TopLeft),
         false},
        {"ShowRectanagleBottomLeft", &AdsManager::ShowRectanagleBottomLeft,
         BannerUp(rect, P::BottomLeft), false},
        {"ShowRectangleBottomRight", &AdsManager::ShowRectangleBottomRight,
         BannerUp(rect, P::BottomRight), false},
        {"BannerSplash", &AdsManager::BannerSplash, BannerUp(top, P::TopRight), false},
        {"RectangleSplash", &AdsManager::RectangleSplash, BannerUp(rect, P::TopLeft), false},
        {"TopBanner", &AdsManager::TopBanner, BannerUp(top, P::Top), false},
        {"TopLeftBanner", &AdsManager::TopLeftBanner, BannerUp(top, P::TopLeft), false},
        {"BottomBanner", &AdsManager::BottomBanner, BannerUp(bottom, P::Bottom), false},
        {"BottomLeftBanner", &AdsManager::BottomLeftBanner, BannerUp(bottom, P::BottomLeft), false},
        {"BottomRightBanner", &AdsManager::BottomRightBanner, BannerUp(bottom, P::BottomRight),
         false},
        {"RectangleBottomLeftBanner", &AdsManager::RectangleBottomLeftBanner,
         BannerUp(rect, P::BottomLeft), false},
        {"RectangleBottomRightBanner", &AdsManager::RectangleBottomRightBanner,
         BannerUp(rect, P::BottomRight), false},
        {"RequestInterstitialSplash", &AdsManager::RequestInterstitialSplash,
         Loaded(&AdsManager::SplashInterstitial), false},
        {"RequestInterstitialButton", &AdsManager::RequestInterstitialButton,
         Loaded(&AdsManager::ButtonInterstitial), false},
        {"RequestInterstitialCompleteFail", &AdsManager::RequestInterstitialCompleteFail,
         Loaded(&AdsManager::CompleteFailInterstitial), false},
        // Showing an already loaded splash interstitial does not test the flag itself.
        {"ShowInterstitialSplash", &AdsManager::ShowInterstitialSplash,
         OnScreen(Kind::Interstitial), true, &AdsManager::RequestInterstitialSplash},
        {"ShowInterstitialButton", &AdsManager::ShowInterstitialButton,
         OnScreen(Kind::Interstitial), false, &AdsManager::RequestInterstitialButton},
        {"ShowInterstitialCompleteFail", &AdsManager::ShowInterstitialCompleteFail,
         OnScreen(Kind::Interstitial), false, &AdsManager::RequestInterstitialCompleteFail},
        {"Splash", &AdsManager::Splash, OnScreen(Kind::Interstitial), false,
         &AdsManager::RequestInterstitialSplash},
        {"RandomInterstitial", &AdsManager::RandomInterstitial, OnScreen(Kind::Interstitial), false,
         &AdsManager::RequestInterstitialButton},
        {"GamePause", &AdsManager::GamePause, OnScreen(Kind::Interstitial), false,
         &AdsManager::RequestInterstitialButton},
        {"GameQuit", &AdsManager::GameQuit, OnScreen(Kind::Interstitial), false,
         &AdsManager::RequestInterstitialButton},
        {"GameComplete", &AdsManager::GameComplete, OnScreen(Kind::ServiceVideo), false},
        {"GameOver", &AdsManager::GameOver, OnScreen(Kind::ServiceVideo), false},
        {"RequestRewardBasedVideo", &AdsManager::RequestRewardBasedVideo, RewardedLoaded(), true},
        {"RewardedRequest", &AdsManager::RewardedRequest, RewardedLoaded(), true},
        {"ShowRewardedVideo", &AdsManager::ShowRewardedVideo, OnScreen(Kind::RewardedVideo), true,
         &AdsManager::RequestRewardBasedVideo},
    };
    for (const auto& c : cases) {
        for (const bool removed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (removed ? " with ads removed" : " with ads on"));
            test::AdsFixture f;
            auto& m = f.OpenWithManager();
            // Loading comes before the flag because the interstitial requests obey it themselves.
            // With the order reversed, ShowInterstitialButton would have nothing loaded and would
            // pass its ads-removed run without its own check being tried.
            if (c.prepare) {
                (m.*c.prepare)();
                f.Settle();
            }
            f.SetAdsRemoved(removed);
            (m.*c.act)();
            // Banners and requests take effect when their load is answered, so the probe has to
            // wait for this; a full-screen advert is still up after the extra frame.
            f.Settle();
            EXPECT_EQ(c.tookEffect(m, f), removed ? c.whenRemoved : true);
        }
    }
}

TEST(AdsManagerPlacements, ASecondShowOfASlotReplacesTheFirstView) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager();
    m.ShowBannerTop();
    m.ShowBannerTop(); // before the first has loaded: its answer must go nowhere
    f.Settle();
    EXPECT_EQ(f.Count("HandleAdLoaded event received"), 1);
    ASSERT_EQ(f.net.VisibleBanners().size(), 1u);
    EXPECT_EQ(f.net.VisibleBanners()[0], m.bannerViewTop.get());

    m.ShowBannerTop(); // after it has loaded: it goes at once, a new one loads
    // No frame has run since the show, so the new view cannot have been handled as loaded yet; an
    // old view kept until then would be seen here.
    EXPECT_TRUE(f.net.VisibleBanners().empty());
    EXPECT_TRUE(m.bannerViewTop->loading());
    f.Settle();
    EXPECT_EQ(f.net.VisibleBanners().size(), 1u);
    EXPECT_EQ(f.Count("HandleAdLoaded event received"), 2);
}

// The first show is settled before the second, so the first view is really up when it is replaced.
// In all rows but the last both shows use one slot and a single position remains; in the last the
// slots differ and both views stay.
TEST(AdsManagerPlacements, ASlotShowsOneViewWhicheverOfItsPositionsWasAskedFor) {
    using Show = void (AdsManager::*)();
    struct Case {
        const char* name;
        Show first, second;
        std::vector<P> up; // positions visible afterwards
    };
    const Case cases[] = {
        {"top left then top", &AdsManager::ShowBannerTopLeft, &AdsManager::ShowBannerTop, {P::Top}},
        {"top then top right",
         &AdsManager::ShowBannerTop,
         &AdsManager::ShowBannerTopRight,
         {P::TopRight}},
        {"splash then top left",
         &AdsManager::ShowBannerSplash,
         &AdsManager::ShowBannerTopLeft,
         {P::TopLeft}},
        {"bottom then bottom left",
         &AdsManager::ShowBannerBottom,
         &AdsManager::ShowBannerBottomLeft,
         {P::BottomLeft}},
        {"bottom right then bottom",
         &AdsManager::ShowBannerBottomRight,
         &AdsManager::ShowBannerBottom,
         {P::Bottom}},
        {"rectangle top left then bottom right",
         &AdsManager::ShowRectanagleTopLeft,
         &AdsManager::ShowRectangleBottomRight,
         {P::BottomRight}},
        {"full width top then bottom",
         &AdsManager::ShowAdaptiveBannerTop,
         &AdsManager::ShowAdaptiveBannerBottom,
         {P::Bottom}},
        {"top and bottom slots side by side",
         &AdsManager::ShowBannerTopLeft,
         &AdsManager::ShowBannerBottomRight,
         {P::TopLeft, P::BottomRight}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::AdsFixture f;
        auto& m = f.OpenWithManager();
        (m.*c.first)();
        f.Settle();
        (m.*c.second)();
        f.Settle();
        std::vector<P> up;
        // Positions are collected in the network's order and compared in order, so the last row
        // also expects the top left view, shown first, to be listed first.
        for (const auto* v : f.net.VisibleBanners()) {
            up.push_back(v->position());
        }
        EXPECT_EQ(up, c.up);
    }
}

TEST(AdsManagerPlacements, HidesKeepTheViewForTheNextShowAndIgnoreTheFlag) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager();
    m.ShowBannerTop();
    m.ShowBannerBottom();
    m.ShowRectanagleBottomLeft();
    m.ShowAdaptiveBannerTop();
    f.Settle();
    ASSERT_EQ(f.net.VisibleBanners().size(), 4u);
    // Set only now because most of the shows above would have refused with the flag on. The hides
    // run with it set and must work all the same.
    f.SetAdsRemoved(true);
    m.HideBannerTop();
    m.HideBannerBottom();
    m.HideRectangle();
    m.HideAdaptiveBanner();
    EXPECT_TRUE(f.net.VisibleBanners().empty());
    // Hiding must not destroy the view or drop its load: the top slot still holds it with its
    // advert loaded.
    EXPECT_TRUE(m.bannerViewTop && m.bannerViewTop->IsLoaded());
}

TEST(AdsManagerPlacements, ButtonInterstitialRequestsTheNextRightAfterShowing) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager();
    m.RequestInterstitialButton();
    f.Settle();
    // No settle follows, because the lines below look at the moment when one interstitial is up
    // and its successor is still loading.
    m.ShowInterstitialButton();
    ASSERT_TRUE(f.FullScreenIs(Kind::Interstitial));
    // The slot already holds the next one, on its way; the shown advert stays up.
    ASSERT_TRUE(m.ButtonInterstitial);
    EXPECT_FALSE(m.ButtonInterstitial->IsLoaded());
    EXPECT_TRUE(m.ButtonInterstitial->loading());
    f.Settle();
    EXPECT_TRUE(m.ButtonInterstitial->IsLoaded());
    EXPECT_TRUE(f.FullScreenIs(Kind::Interstitial));

    f.Seconds(3.1);
    ASSERT_TRUE(f.net.CloseFullScreen());
    m.ShowInterstitialButton(); // the next press shows again
    EXPECT_TRUE(f.FullScreenIs(Kind::Interstitial));
}

// A complete-fail interstitial is not requested by start-up or by the end screens, so until
// ShowInterstitialCompleteFail is first called GameComplete has only the service video to show.
// Here the service has none, which makes that gap visible.
TEST(AdsManagerPlacements, CompleteFailInterstitialWaitsForItsFirstShow) {
    auto settings = test::FastAds();
    settings.videoAds.fillRate = 0; // the video service has nothing to show
    test::AdsFixture f(settings);
    auto& m = f.OpenWithManager();
    // Everything else the game does around menus, pauses and end screens.
    m.RequestInterstitialSplash();
    m.RequestInterstitialButton();
    m.RequestRewardBasedVideo();
    m.ShowBannerTop();
    f.Settle();
    // Some of these placements show nothing, so the result of the close is ignored; Splash has its
    // loaded interstitial, and the 3.1 s let it be closed. What is up must be down before the
    // check that GameComplete shows nothing.
    for (auto placement : {&AdsManager::GameComplete, &AdsManager::GameOver, &AdsManager::Splash}) {
        (m.*placement)();
        f.Settle();
        f.Seconds(3.1);
        f.net.CloseFullScreen();
    }
    m.GameComplete();
    EXPECT_FALSE(m.CompleteFailInterstitial);
    EXPECT_EQ(f.fullScreen(), nullptr); // no video ready and no interstitial: nothing

    m.ShowInterstitialCompleteFail(); // nothing loaded yet: this requests the first
    ASSERT_TRUE(m.CompleteFailInterstitial);
    f.Settle();
    // The request made by the show that had nothing loaded has been answered, so GameComplete now
    // falls back to it: the shown advert leaves the slot and a new one is requested in its place.
    m.GameComplete();
    EXPECT_TRUE(f.FullScreenIs(Kind::Interstitial));
    ASSERT_TRUE(m.CompleteFailInterstitial);
    EXPECT_TRUE(m.CompleteFailInterstitial->loading()); // and the next is on its way
}

// The two kinds of placement use the same two sources in opposite order. With both ready,
// GameComplete picks the service video and GamePause the interstitial; with one ready, either
// falls back to it; with neither, nothing is shown.
TEST(AdsManagerPlacements, EndScreensPreferTheVideoAndPausesTheInterstitial) {
    using Placement = void (AdsManager::*)();
    struct Case {
        const char* name;
        Placement placement;
        bool videoReady;
        bool interstitialLoaded; // the slot the placement uses
        std::optional<Kind> shown;
    };
    const Case cases[] = {
        {"complete, both", &AdsManager::GameComplete, true, true, Kind::ServiceVideo},
        {"complete, interstitial only", &AdsManager::GameComplete, false, true, Kind::Interstitial},
        {"complete, neither", &AdsManager::GameComplete, false, false, std::nullopt},
        {"over, both", &AdsManager::GameOver, true, true, Kind::ServiceVideo},
        {"over, video only", &AdsManager::GameOver, true, false, Kind::ServiceVideo},
        {"pause, both", &AdsManager::GamePause, true, true, Kind::Interstitial},
        {"pause, video only", &AdsManager::GamePause, true, false, Kind::ServiceVideo},
        {"pause, neither", &AdsManager::GamePause, false, false, std::nullopt},
        {"quit, both", &AdsManager::GameQuit, true, true, Kind::Interstitial},
        {"quit, interstitial only", &AdsManager::GameQuit, false, true, Kind::Interstitial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = test::FastAds();
        // A rate of 1 has the video ready by the time the scene is open, and 0 leaves the service
        // with none, so each source can be switched off separately.
        settings.videoAds.fillRate = c.videoReady ? 1 : 0;
        test::AdsFixture f(settings);
        auto& m = f.OpenWithManager();
        // End screens draw on the complete-fail slot and pauses on the button slot. Loading the
        // wrong one would leave the placement without its interstitial, so a new placement in the
        // table has to be sorted into one of the two here.
        const bool endScreen =
            c.placement == &AdsManager::GameComplete || c.placement == &AdsManager::GameOver;
        if (c.interstitialLoaded) {
            endScreen ? m.RequestInterstitialCompleteFail() : m.RequestInterstitialButton();
            f.Settle();
        }
        (m.*c.placement)();
        // Checked without a settle: a placement has to put its advert up during the call itself.
        if (c.shown) {
            ASSERT_NE(f.fullScreen(), nullptr);
            EXPECT_EQ(f.fullScreen()->kind, *c.shown);
        } else {
            EXPECT_EQ(f.fullScreen(), nullptr);
        }
    }
}

TEST(AdsManagerPlacements, EveryLoadCarriesAFreshRequest) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager();
    m.ShowBannerTop();
    m.RequestInterstitialButton();
    m.RequestRewardBasedVideo();
    // The second request is there to expose values that build up: were one request object reused,
    // the keyword could be added again and the list would read game, game.
    m.RequestRewardBasedVideo();
    f.Settle();
    // A banner, an interstitial and the rewarded video are read through their common base, so the
    // three kinds of load are held to the same request.
    const engine::ads::HouseAd* loaded[] = {m.bannerViewTop.get(), m.ButtonInterstitial.get(),
                                            m.rewardBasedVideo};
    for (const auto* ad : loaded) {
        ASSERT_NE(ad->lastRequest(), nullptr);
        const auto& r = *ad->lastRequest();
        EXPECT_EQ(r.testDevices, (std::vector<std::string>(brindor::build::kAdTestDevices.begin(),
                                                           brindor::build::kAdTestDevices.end())));
        EXPECT_TRUE(r.IsTestDevice("SIMULATOR"));
        EXPECT_EQ(r.keywords, (std::vector<std::string>{"game"})); // not piled up over loads
        EXPECT_EQ(r.gender, engine::ads::Gender::Male);
        EXPECT_EQ(r.birthday, (engine::ads::Birthday{1985, 1, 1}));
        EXPECT_EQ(r.childDirectedTreatment, false);
        EXPECT_EQ(r.extras, (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
    }
    // The content of the request is shared but the ad unit is not; each placement must load under
    // its own constant.
    EXPECT_EQ(m.bannerViewTop->adUnitId(), brindor::build::kAdUnitBanner);
    EXPECT_EQ(m.ButtonInterstitial->adUnitId(), brindor::build::kAdUnitButtonInterstitial);
    EXPECT_EQ(m.rewardBasedVideo->adUnitId(), brindor::build::kAdUnitRewardedVideo);
}
