// Notices, links, sharing and quitting on the desktop.
#include "platform/device/Device.h"

#include <gtest/gtest.h>

TEST(Toasts, ShowOneAtATimeForTheLongDuration) {
    engine::Toasts t;
    t.Show("Sorry! You Have No Cash Available!");
    t.Show("Sorry! Your Daily Reward Is Not Ready Yet.");
    ASSERT_TRUE(t.current());
    EXPECT_EQ(t.current()->text, "Sorry! You Have No Cash Available!");
    EXPECT_EQ(t.waiting(), 1u);
    for (int i = 0; i < 104; ++i) { // 3.4667 s at 30 frames per second
        t.Update(1.0f / 30);
    }
    EXPECT_EQ(t.current()->text, "Sorry! You Have No Cash Available!");
    // This is the 105th step, 105 / 30 = 3.5 s in all, which ends the first notice and brings up
    // the queued one in the same Update.
    t.Update(1.0f / 30);
    EXPECT_EQ(t.current()->text, "Sorry! Your Daily Reward Is Not Ready Yet.");
    // The second notice counts from when it appears, not from when it was queued, or it would
    // already stand near 3.5 s here.
    EXPECT_LT(t.current()->shownFor, 0.1f);
    t.Update(3.5f);
    EXPECT_FALSE(t.current());
    EXPECT_EQ(t.history().size(), 2u);
}

TEST(Device, OpensOnlyWebAddressesAndNeverThroughAShell) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/brindor", true},
        {"http://example.com/privacy?lang=en&x=1", true},
        {"HTTPS://example.com", false}, // the scheme must be as written by the game
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"--help", false},
        {"", false},
    };
    engine::Device device;
    std::vector<std::string> launched;
    // Stands in for the real launcher, so no browser starts and the test sees exactly which
    // addresses got through.
    device.launchBrowser = [&](const std::string& url) {
        launched.push_back(url);
        return true;
    };
    for (const Case& c : cases) {
        launched.clear();
        EXPECT_EQ(device.OpenUrl(c.url), c.opens) << c.url;
        // A refused address must not reach the launcher at all; a false result alone would not
        // show that.
        EXPECT_EQ(launched.size(), c.opens ? 1u : 0u) << c.url;
        if (c.opens) {
            EXPECT_EQ(launched[0], c.url) << "the address is passed on as one argument";
        }
    }
}

TEST(Device, ReportsAFailedLaunchToThePlayer) {
    engine::Device device;
    device.launchBrowser = [](const std::string&) { return false; };
    EXPECT_FALSE(device.OpenUrl("https://example.com"));
    ASSERT_TRUE(device.toasts().current());
    EXPECT_NE(device.toasts().current()->text.find("https://example.com"), std::string::npos);
    EXPECT_FALSE(engine::SpawnDetached("brindor-no-such-program-xyz", {"a"}));
    // true is the standard Unix command that ignores its arguments and succeeds, so this checks a
    // start that works without opening anything.
    EXPECT_TRUE(engine::SpawnDetached("true", {"https://example.com"}));
}

TEST(Device, ShareCopiesToTheClipboardOrShowsTheLink) {
    engine::Device device;
    // No setClipboard is installed yet, so Share returns false and falls back to a notice carrying
    // the link.
    EXPECT_FALSE(device.Share("Brindor", "https://example.com/store"));
    EXPECT_NE(device.toasts().history().back().find("https://example.com/store"),
              std::string::npos);
    std::string clip;
    device.setClipboard = [&](const std::string& t) {
        clip = t;
        return true;
    };
    EXPECT_TRUE(device.Share("Brindor", "https://example.com/store"));
    EXPECT_EQ(clip, "Brindor\nhttps://example.com/store");
}

TEST(Device, QuitEndsTheRuntimeLoop) {
    engine::Runtime rt;
    engine::Device device;
    rt.scenes().Register(0, "t", [](engine::Scene&) {});
    rt.scenes().OpenNow(0);
    rt.AddService(device);
    device.ShowToast("bye");
    // Frames run the services added to the runtime, which is how the notice ages: three frames of
    // 1/30 s make the 0.1 s expected below.
    rt.RunFrames(3);
    EXPECT_NEAR(device.toasts().current()->shownFor, 0.1f, 1e-4f) << "toasts count real time";
    // AddService is the one link between the two objects here, so Quit reaches the runtime through
    // it.
    device.Quit();
    EXPECT_TRUE(rt.quitRequested());
}
