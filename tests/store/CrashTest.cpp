#include "../support/TestSeed.h"
#include "CrashHarness.h"
#include "StoreTestSupport.h"
#include "platform/store/ProgressStore.h"

#include <chrono>
#include <random>
#include <thread>

namespace store_test {
namespace {

using engine::ProgressStore;

// Checks the file as the crash left it and returns the frame it holds (0 for none yet).
int CheckFileHoldsOneWholeFrame(const fs::path& file) {
    RawDb disk(file);
    EXPECT_TRUE(disk.ok());
    EXPECT_EQ(disk.QueryText("PRAGMA integrity_check"), "ok");
    std::optional<RawValue> frame = disk.Value("frame");
    if (!frame)
        return 0; // killed before its first commit
    const int n = std::stoi(frame->text);
    SCOPED_TRACE("frame " + std::to_string(n));
    std::optional<RawValue> f = disk.Value("frame_f");
    std::optional<RawValue> s = disk.Value("frame_s");
    std::optional<RawValue> padding = disk.Value("padding");
    std::optional<RawValue> cash = disk.Value("CASH");
    EXPECT_TRUE(f && std::stod(f->text) == n + 0.5);
    EXPECT_TRUE(s && s->text == "frame " + std::to_string(n));
    EXPECT_TRUE(padding &&
                padding->text == std::string(1000 + n % 1000, static_cast<char>('a' + n % 26)));
    EXPECT_TRUE(cash && std::stoi(cash->text) == n - (n - 1) % 16);
    return n;
}

TEST_F(StoreTest, WriterKilledAtRandomMomentsLeavesAWholeFrameNoOlderThanItsLastReport) {
    const unsigned seed = test::TestSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    const fs::path file = StoreFile();
    constexpr int kRuns = 60;

    int held = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        CrashWriter writer(STORE_CRASH_WRITER_PATH, file);
        ASSERT_TRUE(writer.started());
        // Most kills land in the frame loop; every fifth may land while the store opens.
        if (run % 5 != 4) {
            ASSERT_TRUE(writer.WaitForFirstFrame(std::chrono::seconds(10)));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_TRUE(writer.Kill()) << "the writer stopped by itself: " << writer.exitDescription();

        const int reported = writer.lastFrame();
        const int n = CheckFileHoldsOneWholeFrame(file);
        // Every reported frame survived; at most the one in flight committed unreported.
        EXPECT_GE(n, std::max(reported, held));
        EXPECT_LE(n, std::max(reported, held) + 1);
        held = n;
    }
    EXPECT_GT(held, kRuns);
    EXPECT_TRUE(SetAsideFiles(file.parent_path()).empty());

    ProgressStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.TakeNotices().empty());
    EXPECT_EQ(store.GetInt("frame"), held);
}

} // namespace
} // namespace store_test
