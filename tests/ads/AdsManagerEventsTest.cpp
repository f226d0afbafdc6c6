// AdsManager event handling: the log line of every provider event, the rewarded hand-over to
// the grant, and events that come from the providers' own thread.
#include "AdsFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <thread>

using brindor::AdsManager;

// Each case runs on its own fixture and compares the whole list of lines beginning with Handle, so
// a missing, extra or swapped event fails it. A settle between steps lets the events of one step
// be handled before the next begins, which keeps the order fixed.
TEST(AdsManagerEvents, EveryProviderEventWritesItsLine) {
    struct Case {
        const char* name;
        bool failLoads;
        std::function<void(AdsManager&, test::AdsFixture&)> act;
        std::vector<std::string> lines; // in this order, among the debug lines
    };
    const Case cases[] = {
        {"banner loads, is tapped and returned from",
         false,
         [](AdsManager& m, test::AdsFixture& f) {
             m.ShowBannerBottom();
             f.Settle();
             m.bannerViewBottom->Click();
             f.Settle();
             m.bannerViewBottom->ReturnFromClick();
             f.Settle();
         },
         {"HandleAdLoaded event received", "HandleAdOpened event received",
          "HandleAdLeftApplication event received", "HandleAdClosed event received"}},
        {"banner fails",
         true,
         [](AdsManager& m, test::AdsFixture& f) {
             m.ShowRectanagleBottomLeft();
             f.Settle();
         },
         {"HandleFailedToReceiveAd event received with message: Timeout"}},
        {"interstitial loads, shows, is tapped and closed",
         false,
         [](AdsManager& m, test::AdsFixture& f) {
             m.RequestInterstitialSplash();
             f.Settle();
             m.ShowInterstitialSplash();
             f.Settle();
             f.net.ClickFullScreen();
             f.Settle();
             // An interstitial offers no close button at first: AdOverlayTest finds it hidden at 1
             // s and shown at 3.1 s. The rewarded case below closes without such a wait.
             f.Seconds(3.1);
             f.net.CloseFullScreen();
             f.Settle();
         },
         {"HandleInterstitialLoaded event received", "HandleInterstitialOpened event received",
          "HandleInterstitialLeftApplication event received",
          "HandleInterstitialClosed event received"}},
        {"interstitial fails",
         true,
         [](AdsManager& m, test::AdsFixture& f) {
             m.RequestInterstitialButton();
             f.Settle();
         },
         {"HandleInterstitialFailedToLoad event received with message: Timeout"}},
        // Showing requests the next video at once, so a second load answer follows.
        {"rewarded video loads, plays, is tapped and closed",
         false,
         [](AdsManager& m, test::AdsFixture& f) {
             m.RequestRewardBasedVideo();
             f.Settle();
             m.ShowRewardedVideo();
             f.Settle();
             f.net.ClickFullScreen();
             f.Settle();
             // Only a few frames of the video have run by now, far short of its end, so the
             // expected lines hold a Closed but no Rewarded.
             f.net.CloseFullScreen();
             f.Settle();
         },
         {"HandleRewardBasedVideoLoaded event received",
          "HandleRewardBasedVideoOpened event received",
          "HandleRewardBasedVideoStarted event received",
          "HandleRewardBasedVideoLoaded event received",
          "HandleRewardBasedVideoLeftApplication event received",
          "HandleRewardBasedVideoClosed event received"}},
        {"rewarded video fails",
         true,
         [](AdsManager& m, test::AdsFixture& f) {
             m.RewardedRequest();
             f.Settle();
         },
         {"HandleRewardBasedVideoFailedToLoad event received with message: Timeout"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = test::FastAds();
        settings.mobileAds.forceFailure = c.failLoads;
        settings.mobileAds.failureMessage = "Timeout";
        // The network takes its settings when the fixture is built, so the failure has to be set
        // up before this line.
        test::AdsFixture f(settings);
        auto& m = f.OpenWithManager();
        f.log.Clear();
        c.act(m, f);
        std::vector<std::string> handled;
        for (const auto& line : f.log.lines()) {
            if (line.starts_with("Handle")) {
                handled.push_back(line);
            }
        }
        EXPECT_EQ(handled, c.lines);
    }
}

// The grant count is read twice: before closing, to show that the reward is paid when the video
// reaches its end, and after, to show that closing does not pay again. At 14 s, 420 frames,
// nothing is due; at 15.5 s, 465 frames, the one grant is already in.
TEST(AdsManagerEvents, RewardedVideoGrantsOnceWhenWatchedToTheEndAndNeverWhenClosedEarly) {
    struct Case {
        const char* name;
        double watchSeconds;
        engine::ads::Reward reward;
        bool adsRemoved;
        int grants;
        std::optional<std::string> line;
    };
    const Case cases[] = {
        {"closed after 14 s", 14, {1, "coins"}, false, 0, std::nullopt},
        {"closed at once", 0, {1, "coins"}, false, 0, std::nullopt},
        {"watched",
         15.5,
         {1, "coins"},
         false,
         1,
         "HandleRewardBasedVideoRewarded event received for 1 coins"},
        {"watched, with ads removed",
         16,
         {1, "coins"},
         true,
         1,
         "HandleRewardBasedVideoRewarded event received for 1 coins"},
        {"watched, fractional reward",
         20,
         {2.5, "fuel"},
         false,
         1,
         "HandleRewardBasedVideoRewarded event received for 2.5 fuel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = test::FastAds();
        settings.reward = c.reward;
        test::AdsFixture f(settings);
        auto& m = f.OpenWithManager();
        // The flag is set before the request, so the case with ads removed covers both loading and
        // showing: neither is stopped by it, and the reward is still paid.
        f.SetAdsRemoved(c.adsRemoved);
        m.RequestRewardBasedVideo();
        f.Settle();
        ASSERT_TRUE(m.rewardBasedVideo->IsLoaded());
        m.ShowRewardedVideo();
        f.Seconds(c.watchSeconds); // past the end, the end card stays until closed
        EXPECT_EQ(f.grants, c.grants);
        ASSERT_TRUE(f.net.CloseFullScreen());
        f.Settle();
        EXPECT_EQ(f.grants, c.grants);
        std::vector<std::string> rewarded;
        for (const auto& line : f.log.lines()) {
            if (line.starts_with("HandleRewardBasedVideoRewarded")) {
                rewarded.push_back(line);
            }
        }
        // Comparing the whole list catches a second line as well as a missing one. The amount is
        // written without padding, as 1 or 2.5.
        EXPECT_EQ(rewarded,
                  c.line ? std::vector<std::string>{*c.line} : std::vector<std::string>{});
        EXPECT_EQ(f.Count("HandleRewardBasedVideoClosed event received"), 1);
        // The next video was requested as this one went up.
        EXPECT_TRUE(m.rewardBasedVideo->IsLoaded());
    }
}

TEST(AdsManagerEvents, GrantRunsAfterTheRewardedLine) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager();
    bool lineFirst = false;
    // This replaces the counting grant that the fixture's constructor installed, so it must come
    // after f. The fixture's destructor empties RewardGrant again, and the references to this
    // test's locals are not left for the next one. lineFirst also stays false if the grant never
    // runs, so the check below covers that too.
    AdsManager::RewardGrant = [&] {
        lineFirst = f.log.Contains("HandleRewardBasedVideoRewarded event received for 1 coins");
    };
    m.RequestRewardBasedVideo();
    f.Settle();
    m.ShowRewardedVideo();
    f.Seconds(15.5);
    EXPECT_TRUE(lineFirst);
}

TEST(AdsManagerEvents, EventsFromTheProviderThreadAreHandledNextFrameOnTheGameThread) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager();
    // Opening the scene may already have raised events on the worker, such as the video service's
    // first load, so the check below uses the difference.
    const auto offThreadBefore = f.net.eventsRaisedOffGameThread();
    m.ShowBannerTop();
    m.RequestRewardBasedVideo();
    std::optional<std::thread::id> bannerOn, rewardedOn;
    // Adding handlers after the requests is early enough, since an answer waits in the queue until
    // a frame runs.
    m.bannerViewTop->OnAdLoaded.Add([&] { bannerOn = std::this_thread::get_id(); });
    const int id =
        m.rewardBasedVideo->OnAdLoaded.Add([&] { rewardedOn = std::this_thread::get_id(); });
    // WaitIdle alone is used here; Settle would also run a frame and empty the queue before it
    // could be looked at.
    f.net.WaitIdle();

    // Both answers were raised on the worker and wait in the queue.
    EXPECT_EQ(f.net.eventsRaisedOffGameThread() - offThreadBefore, 2u);
    EXPECT_EQ(f.net.queuedEvents(), 2u);
    EXPECT_FALSE(f.log.Contains("HandleAdLoaded event received"));
    EXPECT_FALSE(f.log.Contains("HandleRewardBasedVideoLoaded event received"));

    f.rt.RunFrames(1);
    EXPECT_TRUE(f.log.Contains("HandleAdLoaded event received"));
    EXPECT_TRUE(f.log.Contains("HandleRewardBasedVideoLoaded event received"));
    ASSERT_TRUE(bannerOn && rewardedOn);
    EXPECT_EQ(*bannerOn, std::this_thread::get_id());
    EXPECT_EQ(*rewardedOn, std::this_thread::get_id());
    // If the worker shared this thread's id, the two checks above would prove nothing.
    EXPECT_NE(f.net.workerThreadId(), std::this_thread::get_id());
    // The rewarded video belongs to the network in f and outlives rewardedOn, since locals are
    // destroyed in reverse order, so the handler that writes to it is taken off first.
    m.rewardBasedVideo->OnAdLoaded.Remove(id);
}
