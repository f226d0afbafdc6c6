// The start-up components: the timed advance to the next scene and the push-notification
// start-up, with the desktop push service behind it.
#include "AdsFixture.h"
#include "BuildSettings.h"
#include "ads/Adsinitialization.h"
#include "ads/PushInitializationProcess.h"

#include <gtest/gtest.h>
#include <thread>

using brindor::Adsinitialization;
using brindor::PushInitializationProcess;

// The wait is measured in game time, so the time scale stretches it, and the target is the active
// scene's build index plus one, not a fixed scene.
TEST(Adsinitialization, OpensTheNextSceneInBuildOrderAfterEightSecondsOfGameTime) {
    struct Case {
        const char* name;
        int holderScene;
        float timeScale;
        double realSeconds;
        int expectScene;
    };
    // At 30 frames a second, 7.9 seconds is 237 frames and 8.1 is 243. At half speed 243 frames
    // make only 4.05 seconds of game time, while 16.1 real seconds make 8.05 and pass the limit.
    // Paused, no number of frames is enough.
    const Case cases[] = {
        {"just before", 0, 1, 7.9, 0},
        {"just after", 0, 1, 8.1, 1},
        {"from a later scene", 2, 1, 8.1, 3},
        {"half speed, 8 real seconds", 0, 0.5f, 8.1, 0},
        {"half speed, 16 real seconds", 0, 0.5f, 16.1, 1},
        {"paused", 0, 0, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::AdsFixture f;
        Adsinitialization* holder = nullptr;
        for (int i = 0; i <= 3; ++i) {
            // The index is captured by value because the callback must keep its own scene number
            // after the loop has moved on. Only the starting scene gets the component, so the
            // scene it opens doesn't advance again.
            f.rt.scenes().Register(i, "scene" + std::to_string(i), [&, i](engine::Scene& s) {
                if (i == c.holderScene) {
                    holder = &s.CreateObject("Init").AddComponent<Adsinitialization>();
                    holder->Initializeonce = true;
                }
            });
        }
        f.rt.scenes().OpenNow(c.holderScene);
        f.rt.clock().setTimeScale(c.timeScale);
        f.rt.RunFrames(1);
        EXPECT_FALSE(holder->Initializeonce); // cleared at start
        // One frame has already run for the check above, so it is taken off here to keep the total
        // exact.
        f.rt.RunFrames(int(c.realSeconds * 30 + 0.5) - 1);
        EXPECT_EQ(f.rt.scenes().activeBuildIndex(), c.expectScene);
    }
}

TEST(PushInitializationProcess, StartsThePushServiceTwoSecondsAfterStart) {
    test::AdsFixture f;
    f.rt.scenes().Register(0, "splash", [](engine::Scene& s) {
        s.CreateObject("Push").AddComponent<PushInitializationProcess>();
    });
    f.rt.scenes().OpenNow(0);
    f.rt.RunFrames(55); // 1.83 s
    f.push.Deliver("too early");
    EXPECT_FALSE(f.push.initialized());
    EXPECT_FALSE(f.log.Contains("OnPushInit"));

    // This brings the total to 65 frames, about 2.17 seconds, just past the two-second wait.
    f.rt.RunFrames(10);
    EXPECT_TRUE(f.log.Contains("OnPushInit"));
    EXPECT_TRUE(f.push.initialized());
    EXPECT_EQ(f.push.appId(), brindor::build::kPushAppId);
    EXPECT_EQ(f.push.appId().size(), 36u);
    EXPECT_TRUE(f.push.hasOpenedHandler());
    EXPECT_EQ(f.push.inFocusDisplay(), engine::push::InFocusDisplay::Notification);

    // Arriving while the game is in front: shown as a system-style toast.
    f.push.Deliver("Your daily gift is ready");
    EXPECT_EQ(f.push.Toasts(), (std::deque<std::string>{"Your daily gift is ready"}));
    f.push.DismissToast(true);
    EXPECT_TRUE(f.push.Toasts().empty());
    EXPECT_EQ(f.push.received(), 1u); // the early one was lost
}

// The display option decides only whether a toast appears. Arrivals are counted whichever option
// is set.
TEST(PushService, ShowsArrivalsByTheInFocusOptionFromAnyThread) {
    struct Case {
        engine::push::InFocusDisplay display;
        std::size_t toasts;
    };
    using D = engine::push::InFocusDisplay;
    for (const auto& c : {Case{D::Notification, 2}, Case{D::InAppAlert, 2}, Case{D::None, 0}}) {
        SCOPED_TRACE(int(c.display));
        engine::push::PushService push;
        std::vector<std::string> opened;
        push.StartInit("app")
            .HandleNotificationOpened(
                [&](const engine::push::Notification& n) { opened.push_back(n.text); })
            .EndInit();
        push.SetInFocusDisplaying(c.display);
        std::thread sender([&] { push.Deliver("from the push thread"); });
        // Joining before the second delivery fixes the order of the two messages, which the check
        // on the opened one relies on.
        sender.join();
        push.Deliver("from the game");
        EXPECT_EQ(push.received(), 2u);
        EXPECT_EQ(push.Toasts().size(), c.toasts);
        // The first call opens the oldest toast and so runs the handler with its text; the second
        // removes the other without opening it. With no toasts both calls do nothing.
        push.DismissToast(true);
        push.DismissToast(false);
        EXPECT_EQ(opened, c.toasts ? std::vector<std::string>{"from the push thread"}
                                   : std::vector<std::string>{});
    }
}
