#include "TestWindow.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace engine;

// Both kinds of window report the same things for the same events.
void ChecksSignals(Window& w) {
    w.PumpEvents(); // whatever the system had queued
    struct Case {
        WindowSignal signal;
        bool quit, lost, gained, focused;
    };
    const Case cases[] = {
        {WindowSignal::FocusLost, false, true, false, false},
        {WindowSignal::FocusLost, false, false, false, false}, // already lost: no second report
        {WindowSignal::FocusGained, false, false, true, true},
        {WindowSignal::Quit, true, false, false, true},
    };
    for (const auto& c : cases) {
        w.Post(c.signal);
        const WindowEvents e = w.PumpEvents();
        EXPECT_EQ(e.quit, c.quit);
        EXPECT_EQ(e.focusLost, c.lost);
        EXPECT_EQ(e.focusGained, c.gained);
        EXPECT_EQ(w.focused(), c.focused);
        EXPECT_GT(e.size.x, 0);
    }
    const WindowEvents quiet = w.PumpEvents();
    EXPECT_FALSE(quiet.quit || quiet.focusLost || quiet.focusGained);

    const bool was = w.fullscreen();
    w.Post(WindowSignal::ToggleFullscreen);
    w.PumpEvents();
    EXPECT_NE(w.fullscreen(), was);
    w.ToggleFullscreen();
    EXPECT_EQ(w.fullscreen(), was);

    w.SetKeepScreenOn(true);
    EXPECT_TRUE(w.keepScreenOn());
    w.SetKeepScreenOn(false);
    EXPECT_FALSE(w.keepScreenOn());
}

TEST(Window, NullWindowAnswersLikeARealOne) {
    auto w = OpenNullWindow({"t", 640, 360, false, true});
    EXPECT_FALSE(w->hasGraphics());
    EXPECT_EQ(w->drawableSize(), glm::ivec2(640, 360));
    ChecksSignals(*w);
}

TEST(Window, DesktopWindowReportsEvents) {
    std::string error;
    Window* w = test::SharedWindow(&error);
    ASSERT_NE(w, nullptr) << error;
    EXPECT_TRUE(w->hasGraphics());
    EXPECT_FALSE(w->graphicsDescription().empty());
    int raw = 0;
    w->onEvent = [&raw](const SDL_Event&) { ++raw; };
    ChecksSignals(*w);
    EXPECT_GT(raw, 0) << "raw events reach the input facility";
    w->onEvent = nullptr;
}

// Runs in a fresh process of its own: SDL must not have a display open already.
TEST(WindowDeathTest, WithoutADisplayTheErrorSuggestsHeadless) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A driver that does not exist stands in for a machine with no display.
            setenv("SDL_VIDEODRIVER", "no-such-display", 1);
            const WindowResult r = OpenWindow();
            std::fprintf(stderr, "%s\n", r.error.c_str());
            const bool sentence = !r.error.empty() && r.error.back() == '.';
            std::exit(!r.window && sentence ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "Could not open a game window .*; run with --headless");
}

} // namespace
