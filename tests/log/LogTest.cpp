/*
 * Checks log capture by logging while a capture is alive, copying its lines out, and then logging
 * again under a second capture that must see only its own message.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"

TEST(Log, CaptureSeesEveryLevelAndStopsWhenGone) {
    std::vector<std::string> outside;
    {
        engine::LogCapture capture;
        engine::Log::Debug("HandleAdLoaded event received");
        engine::Log::Warning("progress is not being saved");
        EXPECT_TRUE(capture.Contains("HandleAdLoaded event received"));
        EXPECT_TRUE(capture.Contains("progress is not being saved"));
        // Contains looks for a whole message, not a fragment.
        EXPECT_FALSE(capture.Contains("HandleAdLoaded"));
        outside = capture.lines();
    }
    engine::LogCapture later;
    engine::Log::Info("after");
    EXPECT_EQ(later.lines(), (std::vector<std::string>{"after"}));
    EXPECT_EQ(outside.size(), 2u);
}
