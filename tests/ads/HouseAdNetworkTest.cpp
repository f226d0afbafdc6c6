// The local house-ad network: load answers, the hand-over of events to the game thread, banner
// layout and visibility, and the full-screen adverts of both providers.
#include "AdsFixture.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/VideoAdsService.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <thread>

namespace ads = engine::ads;
using Kind = ads::FullScreenAd::Kind;

namespace {

// A network with two promotions, pumped by a runtime with no scene.
struct Net {
    // The network is declared before the runtime, so on destruction the runtime goes first and the
    // network last. Views that a test creates after its Net are gone before either of them.
    ads::AdNetwork net;
    engine::Runtime rt;
    explicit Net(ads::NetworkSettings s = test::FastAds()) : net(s) {
        net.Attach(rt);
        // Two promotions give every load something to show unless a test replaces the list, as the
        // "nothing to promote" case does with an empty one.
        net.SetPromotions({{"Drive mission 7"}, {"Claim your daily bonus"}});
    }
    // Both steps are needed, in this order. WaitIdle returns once the worker has answered, but the
    // answer then only sits in the queue; the frame after it hands the queued events to the
    // handlers. Running the frame first could find the queue still empty.
    void Settle() {
        net.WaitIdle();
        rt.RunFrames(1);
    }
    // Time is counted in frames of 1/30 second. Adding 0.5 rounds to the nearest whole frame, so
    // 2.9 seconds is 87 frames even if the product comes out a hair below 87 and would otherwise
    // be cut to 86.
    void Seconds(double s) { rt.RunFrames(int(s * 30 + 0.5)); }
};

// The outcome of one load, copied out so that it can be checked after the advert itself is gone.
// An unset failure means that no failure event arrived, which is different from one with an empty
// message.
struct LoadResult {
    bool loaded = false;
    std::optional<std::string> failure;
    bool hasPromotion = false;
};

// A banner counts as loaded here only if it is visible too: a filled banner must appear by itself,
// with no call to Show. The handler is added before LoadAd so that no answer can be missed.
LoadResult LoadBanner(Net& n) {
    LoadResult r;
    ads::BannerView v("unit", ads::kStandardBanner, ads::AdPosition::Top, n.net);
    v.OnAdFailedToLoad.Add([&](const std::string& m) { r.failure = m; });
    v.LoadAd({});
    n.Settle();
    r.loaded = v.IsLoaded() && v.visible();
    r.hasPromotion = v.promotion() != nullptr;
    return r;
}

LoadResult LoadInterstitial(Net& n) {
    LoadResult r;
    ads::InterstitialAd i("unit", n.net);
    i.OnAdFailedToLoad.Add([&](const std::string& m) { r.failure = m; });
    i.LoadAd({});
    n.Settle();
    r.loaded = i.IsLoaded();
    r.hasPromotion = i.promotion() != nullptr;
    return r;
}

// The rewarded video is owned by the network instead of being built here, so the unit name goes to
// LoadAd and not to a constructor. The object keeps its state and handlers after this function
// returns, which is why callers use a new Net for each load.
LoadResult LoadRewarded(Net& n) {
    LoadResult r;
    auto& v = n.net.rewardBasedVideo();
    v.OnAdFailedToLoad.Add([&](const std::string& m) { r.failure = m; });
    v.LoadAd({}, "unit");
    n.Settle();
    r.loaded = v.IsLoaded();
    r.hasPromotion = v.promotion() != nullptr;
    return r;
}

} // namespace

// Runs every settings case against each of the three loaders, twelve combinations in all, and
// expects the same outcome whatever the kind of advert.
TEST(HouseAdNetwork, LoadsFillOrFailByTheSettingsForEveryKindOfAdvert) {
    struct Case {
        const char* name;
        ads::FillSettings fill;
        bool promotions;
        std::optional<std::string> failure; // none: the load fills
    };
    // A fill rate of zero and an empty promotion list must give the same message, "No fill". The
    // forced failure is paired with a fill rate of 1.0 to prove that it is decided ahead of the
    // fill, and its own text must reach the handler unchanged.
    const Case cases[] = {
        {"full fill", {1.0, false, ""}, true, std::nullopt},
        {"zero fill rate", {0.0, false, ""}, true, "No fill"},
        {"forced failure wins over fill", {1.0, true, "Timeout"}, true, "Timeout"},
        {"nothing to promote", {1.0, false, ""}, false, "No fill"},
    };
    using Loader = LoadResult (*)(Net&);
    // The three loaders share one signature, so a further kind of advert needs only a function of
    // that shape and an entry here.
    const std::pair<const char*, Loader> kinds[] = {
        {"banner", LoadBanner}, {"interstitial", LoadInterstitial}, {"rewarded", LoadRewarded}};
    for (const auto& c : cases) {
        for (const auto& [kind, load] : kinds) {
            SCOPED_TRACE(std::string(c.name) + " / " + kind);
            auto settings = test::FastAds();
            settings.mobileAds = c.fill;
            // A new network for each combination keeps a loaded advert or a handler of one round
            // out of the next. This matters most for the rewarded video, which lives as long as
            // its network.
            Net n(settings);
            if (!c.promotions) {
                n.net.SetPromotions({});
            }
            const auto r = load(n);
            // Loaded, holding a promotion and having no failure must all agree. Comparing the
            // optionals also catches a failure event that arrives alongside a fill, since an unset
            // value equals only another unset one.
            EXPECT_EQ(r.loaded, !c.failure.has_value());
            EXPECT_EQ(r.hasPromotion, !c.failure.has_value());
            EXPECT_EQ(r.failure, c.failure);
        }
    }
}

// Checks two separate promises of a fill rate between 0 and 1: some loads fill and some don't, and
// the same seed gives the same run of outcomes again.
TEST(HouseAdNetwork, PartialFillServesSomeLoadsAndRepeatsForASeed) {
    // Each call builds its own network, so the sequence starts afresh from the seed. Settling
    // after every load keeps one request in flight at a time, and so the answers are recorded in
    // the order of the loads.
    auto outcomes = [](std::uint32_t seed) {
        auto s = test::FastAds();
        s.mobileAds.fillRate = 0.5;
        s.seed = seed;
        Net n(s);
        std::vector<bool> filled;
        for (int i = 0; i < 100; ++i) {
            ads::InterstitialAd ad("unit", n.net);
            ad.LoadAd({});
            n.Settle();
            filled.push_back(ad.IsLoaded());
        }
        return filled;
    };
    const auto first = outcomes(7);
    const auto served = std::count(first.begin(), first.end(), true);
    // With 100 loads at a rate of 0.5 the expected count is 50 with a standard deviation of 5. The
    // limits of 20 and 80 lie six deviations out, so a sound generator passes with practically any
    // seed, while one that always or never fills is caught.
    EXPECT_GT(served, 20);
    EXPECT_LT(served, 80);
    // Compares the outcomes load by load and not just the totals, so two runs with the same count
    // in a different order would fail.
    EXPECT_EQ(outcomes(7), first);
}

// Takes the two halves of Net::Settle apart to look at the state between them: first the worker's
// answer waiting in the queue, then the frame that applies it.
TEST(HouseAdNetwork, WorkerAnswersReachHandlersInTheNextFrameOnTheGameThread) {
    Net n;
    ads::BannerView v("unit", ads::kStandardBanner, ads::AdPosition::Bottom, n.net);
    std::optional<std::thread::id> handledOn;
    // Records the thread the handler runs on. The value stays unset until the event is delivered,
    // so it also tells whether the handler has run at all.
    v.OnAdLoaded.Add([&] { handledOn = std::this_thread::get_id(); });
    v.LoadAd({});
    n.net.WaitIdle();
    // The worker has answered: the answer waits in the queue, nothing has changed yet.
    EXPECT_EQ(n.net.queuedEvents(), 1u);
    // The count goes by the thread that raised an event, not the one that handles it. The load's
    // answer comes from the worker, so it counts.
    EXPECT_EQ(n.net.eventsRaisedOffGameThread(), 1u);
    EXPECT_FALSE(handledOn);
    EXPECT_FALSE(v.IsLoaded());
    EXPECT_NE(n.net.workerThreadId(), std::this_thread::get_id());

    n.rt.RunFrames(1);
    // This has to be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(handledOn);
    EXPECT_EQ(*handledOn, std::this_thread::get_id());
    EXPECT_TRUE(v.IsLoaded());
    EXPECT_EQ(n.net.queuedEvents(), 0u);
}

// The queue holds back events raised on the game thread as well, so a handler never runs in the
// middle of the call that caused it. Events raised by one call are delivered in the order they
// were raised.
TEST(HouseAdNetwork, EventsRaisedByAGameThreadCallWaitForTheNextFrame) {
    Net n;
    ads::BannerView v("unit", ads::kStandardBanner, ads::AdPosition::Bottom, n.net);
    v.LoadAd({});
    n.Settle();
    // The handlers are added after the load has settled, so the list holds click events only.
    std::vector<std::string> seen;
    v.OnAdOpened.Add([&] { seen.push_back("opened"); });
    v.OnAdLeftApplication.Add([&] { seen.push_back("left"); });
    v.OnAdClosed.Add([&] { seen.push_back("closed"); });
    v.Click();
    EXPECT_TRUE(seen.empty()); // never inside the call that raised them
    n.rt.RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "left"}));
    // Coming back from the click is what raises the closed event; without this call the list would
    // stay at opened and left.
    v.ReturnFromClick();
    n.rt.RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "left", "closed"}));
    EXPECT_EQ(n.net.eventsRaisedOffGameThread(), 1u); // only the load's answer
}

// Two requests are made on one video with no frame between them, the first bound to fail and the
// second to fill. Only the newer one may have any effect, on the events as well as on the state.
TEST(HouseAdNetwork, ALoadReplacedByANewerOneIsForgotten) {
    auto settings = test::FastAds();
    settings.mobileAds.fillRate = 0;
    Net n(settings);
    auto& video = n.net.rewardBasedVideo();
    std::vector<std::string> seen;
    video.OnAdLoaded.Add([&] { seen.push_back("loaded"); });
    video.OnAdFailedToLoad.Add([&](const std::string& m) { seen.push_back("failed: " + m); });
    video.LoadAd({}, "unit"); // will answer "No fill"
    settings.mobileAds.fillRate = 1;
    // The new settings go in before the second request, so the two requests have different answers
    // and the event list shows which of them was delivered.
    n.net.SetSettings(settings);
    video.LoadAd({}, "unit"); // asked again before the first answer arrived
    n.Settle();
    // The whole list is compared, so a "failed: No fill" from the first request would fail the
    // test whether it came before or after "loaded".
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(video.IsLoaded());
}

TEST(HouseAdNetwork, BannersSitAtTheirPositionOnTheVirtualScreen) {
    struct Case {
        ads::AdSize size;
        ads::AdPosition position;
        ads::AdRect rect;
    };
    using P = ads::AdPosition;
    // The rectangles are x, y, width and height on a screen of 1280 by 720, with y growing
    // downwards. A 320 by 50 banner is centred at (1280 - 320) / 2 = 480, sits on the right at
    // 1280 - 320 = 960 and at the bottom at 720 - 50 = 670. For the 300 by 250 rectangle the right
    // and bottom offsets are 980 and 470.
    const Case cases[] = {
        {ads::kStandardBanner, P::Top, {480, 0, 320, 50}},
        {ads::kStandardBanner, P::Bottom, {480, 670, 320, 50}},
        {ads::kStandardBanner, P::TopLeft, {0, 0, 320, 50}},
        {ads::kStandardBanner, P::TopRight, {960, 0, 320, 50}},
        {ads::kStandardBanner, P::BottomLeft, {0, 670, 320, 50}},
        {ads::kStandardBanner, P::BottomRight, {960, 670, 320, 50}},
        {ads::kMediumRectangle, P::TopLeft, {0, 0, 300, 250}},
        {ads::kMediumRectangle, P::BottomLeft, {0, 470, 300, 250}},
        {ads::kMediumRectangle, P::BottomRight, {980, 470, 300, 250}},
        {ads::kFullWidthBanner, P::Top, {0, 0, 1280, 50}},
        {ads::kFullWidthBanner, P::Bottom, {0, 670, 1280, 50}},
    };
    Net n;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.size.width << "x" << c.size.height
                                          << " position " << int(c.position));
        ads::BannerView v("unit", c.size, c.position, n.net);
        // No load is started: the rectangle is known from size and position alone, as soon as the
        // view exists.
        EXPECT_EQ(v.rect(), c.rect);
    }
}

// Follows three banners with the same load but different treatment while it is pending: one left
// alone, one hidden and one destroyed.
TEST(HouseAdNetwork, BannerVisibilityFollowsLoadHideShowAndDestroy) {
    Net n;
    ads::BannerView shown("a", ads::kStandardBanner, ads::AdPosition::Top, n.net);
    ads::BannerView hiddenEarly("b", ads::kStandardBanner, ads::AdPosition::Bottom, n.net);
    ads::BannerView destroyedEarly("c", ads::kMediumRectangle, ads::AdPosition::TopLeft, n.net);
    // Counts both possible answers for the destroyed view, since neither a fill nor a failure may
    // reach its handlers.
    int lateEvents = 0;
    destroyedEarly.OnAdLoaded.Add([&] { ++lateEvents; });
    destroyedEarly.OnAdFailedToLoad.Add([&](const std::string&) { ++lateEvents; });
    for (auto* v : {&shown, &hiddenEarly, &destroyedEarly}) {
        v->LoadAd({});
    }
    EXPECT_TRUE(n.net.VisibleBanners().empty()); // nothing until loaded
    // Hide and Destroy are called while the answers are still outstanding. Hiding is remembered
    // and doesn't cancel the load, so this banner ends up loaded but not visible; destroying
    // discards the answer.
    hiddenEarly.Hide();
    destroyedEarly.Destroy();
    n.Settle();

    EXPECT_EQ(n.net.VisibleBanners(), (std::vector<ads::BannerView*>{&shown}));
    EXPECT_TRUE(hiddenEarly.IsLoaded());
    EXPECT_EQ(lateEvents, 0);
    EXPECT_FALSE(destroyedEarly.IsLoaded());

    // Both calls take effect at once, with no frame run before the list is read again.
    hiddenEarly.Show();
    shown.Hide();
    EXPECT_EQ(n.net.VisibleBanners(), (std::vector<ads::BannerView*>{&hiddenEarly}));
    destroyedEarly.LoadAd({}); // a destroyed view loads nothing again
    n.Settle();
    EXPECT_FALSE(destroyedEarly.visible());
}

// Walks one interstitial through its life: a Show with nothing loaded, a load, a Show that uses it
// up, an attempt to close too early, a real close and a Show with nothing left.
TEST(HouseAdNetwork, InterstitialShowsOnceAndOffersItsCloseButtonAfterThreeRealSeconds) {
    Net n;
    ads::InterstitialAd i("unit", n.net);
    std::vector<std::string> seen;
    i.OnAdOpened.Add([&] { seen.push_back("opened"); });
    i.OnAdClosed.Add([&] { seen.push_back("closed"); });
    i.Show(); // not loaded: nothing
    EXPECT_EQ(n.net.fullScreen(), nullptr);
    i.LoadAd({});
    n.Settle();
    i.Show();
    ASSERT_NE(n.net.fullScreen(), nullptr);
    EXPECT_TRUE(i.showing());
    EXPECT_FALSE(i.IsLoaded()); // used up
    // The advert still gives out its promotion while it is on screen, although it no longer counts
    // as loaded.
    EXPECT_EQ(n.net.fullScreen()->promotion, *i.promotion());

    // Real time: the button comes up with the game paused too.
    n.rt.clock().setTimeScale(0);
    // 2.9 seconds is 87 frames, just short of the three seconds; the 0.2 seconds below add 6
    // frames and bring the total to 3.1. Stopping on either side avoids depending on which exact
    // frame reaches the limit.
    n.Seconds(2.9);
    EXPECT_FALSE(n.net.fullScreen()->closeButtonShown());
    // An early close is refused and returns false. ASSERT is used because the code below reads the
    // full-screen advert, which must still be there.
    ASSERT_FALSE(n.net.CloseFullScreen());
    n.Seconds(0.2);
    EXPECT_TRUE(n.net.fullScreen()->closeButtonShown());
    EXPECT_TRUE(n.net.CloseFullScreen());
    // The screen is free as soon as the close succeeds, but the closed event needs the next frame,
    // as other events do.
    EXPECT_EQ(n.net.fullScreen(), nullptr);
    n.rt.RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed"}));
    i.Show();
    EXPECT_EQ(n.net.fullScreen(), nullptr);
}

// Covers the one full-screen place of the network, which belongs to the network and not to the
// advert object that asked for it.
TEST(HouseAdNetwork, OneFullScreenAdvertAtATimeAndADestroyedOneStaysUpSilently) {
    Net n;
    // Held by pointer so that the test can destroy it while its advert is still on screen.
    auto first = std::make_unique<ads::InterstitialAd>("first", n.net);
    ads::InterstitialAd second("second", n.net);
    int firstEvents = 0;
    first->OnAdOpened.Add([&] { ++firstEvents; });
    first->OnAdClosed.Add([&] { ++firstEvents; });
    first->LoadAd({});
    second.LoadAd({});
    n.Settle();
    first->Show();
    second.Show(); // refused while the first is up, and keeps its advert
    EXPECT_TRUE(second.IsLoaded());
    EXPECT_FALSE(second.showing());

    // No frame has run since Show, so even the opened event is still queued at this point. It must
    // be dropped along with the later closed event, which the count of zero confirms.
    first.reset(); // the slot moves on; the player still sees the advert
    ASSERT_NE(n.net.fullScreen(), nullptr);
    n.Seconds(3.1);
    EXPECT_TRUE(n.net.CloseFullScreen());
    n.rt.RunFrames(2);
    EXPECT_EQ(firstEvents, 0); // its opened and closed went nowhere
    // The refused advert kept its load, so it can be shown now without asking again.
    second.Show();
    EXPECT_TRUE(second.showing());
}

// The events come in a fixed order, with the reward ahead of the close. A video ended early, by
// the player or by the game, gives the same list without the reward.
TEST(HouseAdNetwork, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        double watchSeconds;
        bool byHide; // the game takes it down instead of the player
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"closed early", 10, false, {"opening", "started", "closed"}},
        {"hidden early", 1, true, {"opening", "started", "closed"}},
        {"watched to the end", 15.5, false, {"opening", "started", "rewarded 1 coins", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Net n;
        auto& v = n.net.rewardBasedVideo();
        std::vector<std::string> seen;
        v.OnAdOpening.Add([&] { seen.push_back("opening"); });
        v.OnAdStarted.Add([&] { seen.push_back("started"); });
        v.OnAdRewarded.Add([&](const ads::Reward& r) {
            // The amount is cast to a whole number to keep the text short: an amount of 1 of type
            // coins reads "rewarded 1 coins".
            seen.push_back("rewarded " + std::to_string(int(r.amount)) + " " + r.type);
        });
        v.OnAdClosed.Add([&] { seen.push_back("closed"); });
        v.LoadAd({}, "unit");
        n.Settle();
        v.Show();
        n.Seconds(c.watchSeconds);
        ASSERT_NE(n.net.fullScreen(), nullptr);
        // The video lasts 15 seconds, so 10 seconds gives about 0.667 and 15.5 is capped at 1. One
        // frame is about 0.002 of the length, which leaves the tolerance of 0.01 room for a few
        // frames.
        EXPECT_NEAR(n.net.fullScreen()->progress(), std::min(1.0, c.watchSeconds / 15), 0.01);
        // Unlike the interstitial, the video already offers its button in the case of one second.
        EXPECT_TRUE(n.net.fullScreen()->closeButtonShown());
        if (c.byHide) {
            v.Hide();
        } else {
            EXPECT_TRUE(n.net.CloseFullScreen());
        }
        n.rt.RunFrames(2);
        EXPECT_EQ(seen, c.events);
        EXPECT_EQ(n.net.fullScreen(), nullptr);
    }
}

// One results list is kept throughout, so the final comparison also proves that each Show reported
// exactly once and in order.
TEST(HouseAdNetwork, VideoAdsServiceReportsFailedSkippedOrFinished) {
    auto settings = test::FastAds();
    // The service has its own fill settings, separate from those used for banners, interstitials
    // and the rewarded video.
    settings.videoAds.fillRate = 0;
    Net n(settings);
    auto& service = n.net.videoAds();
    std::vector<ads::ShowResult> results;
    auto record = [&](ads::ShowResult r) { results.push_back(r); };

    EXPECT_FALSE(service.IsReady()); // not initialised
    service.Initialize("game-id", true);
    EXPECT_TRUE(service.isInitialized());
    n.Settle();
    EXPECT_FALSE(service.IsReady()); // no fill; asking again fetches again
    service.Show(ads::VideoAdsService::kDefaultPlacement, record);
    EXPECT_TRUE(results.empty()); // reported in the next frame
    n.rt.RunFrames(1);
    EXPECT_EQ(results, (std::vector{ads::ShowResult::Failed}));

    settings.videoAds.fillRate = 1;
    n.net.SetSettings(settings);
    n.Settle(); // the fetch started by the failed show was answered before the change
    // This check does work as well: asking while nothing is ready starts another fetch, now at a
    // fill rate of 1. The Settle after it brings in that video.
    EXPECT_FALSE(service.IsReady());
    n.Settle();
    ASSERT_TRUE(service.IsReady());

    service.Show("rewardedVideo", record);
    EXPECT_TRUE(n.net.fullScreen() && n.net.fullScreen()->kind == Kind::ServiceVideo);
    EXPECT_EQ(service.lastPlacement(), "rewardedVideo");
    // Five seconds is well short of the end, so this close counts as Skipped. The later show runs
    // for 15.5 seconds and counts as Finished.
    n.Seconds(5);
    n.net.CloseFullScreen();
    n.Settle(); // the next video was fetched meanwhile
    ASSERT_TRUE(service.IsReady());
    service.Show(ads::VideoAdsService::kDefaultPlacement, record);
    n.Seconds(15.5);
    n.net.CloseFullScreen();
    n.rt.RunFrames(1);
    EXPECT_EQ(results, (std::vector{ads::ShowResult::Failed, ads::ShowResult::Skipped,
                                    ads::ShowResult::Finished}));
    EXPECT_EQ(service.gameId(), "game-id");
    EXPECT_TRUE(service.testMode());
}

// Settings are read through a lookup function, so the cases can supply their own variables without
// touching the environment of the process.
TEST(HouseAdNetwork, PlayersSetFillFailureAndDelayThroughTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        double fillRate;
        std::optional<std::string> failure;
        double delay;
    };
    // The first row gives the defaults: fill rate 1.0, no failure and a delay of 0.5. A bad value
    // falls back to its default and is not clamped: a delay of -1 gives 0.5, not 0. An empty
    // failure text counts as no failure.
    const Case cases[] = {
        {{}, 1.0, std::nullopt, 0.5},
        {{{"BRINDOR_ADS_FILL_RATE", "0.25"}}, 0.25, std::nullopt, 0.5},
        {{{"BRINDOR_ADS_FILL_RATE", "1.5"}}, 1.0, std::nullopt, 0.5},  // out of range
        {{{"BRINDOR_ADS_FILL_RATE", "half"}}, 1.0, std::nullopt, 0.5}, // not a number
        {{{"BRINDOR_ADS_FAILURE", "Timeout"}}, 1.0, "Timeout", 0.5},
        {{{"BRINDOR_ADS_FAILURE", ""}}, 1.0, std::nullopt, 0.5},
        {{{"BRINDOR_ADS_LOAD_DELAY", "2"}, {"BRINDOR_ADS_FILL_RATE", "0"}}, 0.0, std::nullopt, 2},
        {{{"BRINDOR_ADS_LOAD_DELAY", "-1"}}, 1.0, std::nullopt, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.env.size() << " variables, fill " << c.fillRate);
        const auto s = ads::SettingsFromEnvironment([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            // Null means that the variable isn't set, as with getenv, and so differs from a
            // variable set to an empty text.
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        // One set of variables governs both providers, so each value must appear in both.
        for (const auto* fill : {&s.mobileAds, &s.videoAds}) {
            EXPECT_EQ(fill->fillRate, c.fillRate);
            EXPECT_EQ(fill->forceFailure, c.failure.has_value());
            if (c.failure) {
                EXPECT_EQ(fill->failureMessage, *c.failure);
            }
        }
        EXPECT_EQ(s.loadDelaySeconds, c.delay);
    }
}
