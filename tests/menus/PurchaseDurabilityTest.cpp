#include "../support/TestSeed.h"
#include "CrashHarness.h"
#include "MenuFixture.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace menus_test {
namespace {

namespace fs = std::filesystem;

constexpr int kPrice = 3000; // the coach, data/buses.json
constexpr int kPurchaseFrame = 6;

// A fresh folder for a store file, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "brindor-purchase-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            path = made;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

struct Saved {
    int cash, owned, bought;
};
Saved ReadBack(const fs::path& file) {
    engine::ProgressStore store(file);
    return {store.GetInt(keys::CASH), store.GetInt(keys::BUS2), store.GetInt(keys::BUSUNLOCKED)};
}

// Cash and the bus go together: either the purchase is all there or none of it is.
void ExpectWholeOrNone(const Saved& s, bool mustHaveBought) {
    const bool bought = s.owned == 1;
    EXPECT_EQ(s.cash, bought ? 0 : kPrice);
    EXPECT_EQ(s.bought, bought ? 1 : 0);
    if (mustHaveBought) {
        EXPECT_TRUE(bought);
    }
}

TEST(PurchaseDurability, KilledAnyMomentAroundThePurchaseLeavesCashAndBusTogether) {
    const unsigned seed = test::TestSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    constexpr int kRuns = 16;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        TempFolder dir;
        const fs::path file = dir.path / "progress.db";
        store_test::CrashWriter writer(MENUS_PURCHASE_WRITER_PATH, file);
        ASSERT_TRUE(writer.started());
        ASSERT_TRUE(writer.WaitForFirstFrame(std::chrono::seconds(30)));
        if (run % 2 == 0) {
            // Right after the purchase frame has been committed.
            while (writer.lastFrame() < kPurchaseFrame) {
                ASSERT_TRUE(writer.WaitForFirstFrame(std::chrono::seconds(10)));
            }
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        }
        ASSERT_TRUE(writer.Kill()) << "the writer stopped by itself: " << writer.exitDescription();
        ExpectWholeOrNone(ReadBack(file), writer.lastFrame() >= kPurchaseFrame);
    }
}

// A purchase whose frame the full disk refuses is kept whole in memory, none of it reaches the
// disk while it is full, and once there is room again it is saved whole.
TEST(PurchaseDurability, APurchaseWhoseFrameCannotBeSavedIsKeptWholeAndSavedWholeLater) {
    TempFolder dir;
    const fs::path file = dir.path / "progress.db";
    {
        engine::ProgressStore store(file);
        store.SetDurableKeyPredicate(keys::IsDurable);
        MenuFixture f([](engine::ProgressStore& s) { s.SetInt(keys::CASH, kPrice); }, &store);
        f.Frames(1);
        ASSERT_TRUE(f.Press("Next"));
        store.CommitFrame();
        ASSERT_TRUE(store.persistent());
        {
            // The disk is full from here: the purchase frame's commit fails.
            std::uintmax_t largest = fs::file_size(file);
            for (const char* side : {"-wal", "-journal"}) {
                if (fs::exists(fs::path(file) += side)) {
                    largest = std::max(largest, fs::file_size(fs::path(file) += side));
                }
            }
            store_test::FileSizeLimit limit(largest);
            ASSERT_TRUE(limit.applied());
            ASSERT_TRUE(engine::ClickHandler(f.rt.scene(), "BusPurchaseButton"));
            store.SetString("padding", std::string(1 << 20, 'x'));
            f.Frames(1);
            store.CommitFrame();
        }
        EXPECT_FALSE(store.persistent());
        EXPECT_FALSE(store.TakeNotices().empty()); // the player is told it is not being saved
        // The session goes on with the bus bought and paid for.
        EXPECT_EQ(store.GetInt(keys::CASH), 0);
        EXPECT_EQ(store.GetInt(keys::BUS2), 1);
        EXPECT_TRUE(f.garage().BusSelectButton->activeSelf());
        // Before the next try none of the purchase is on the disk.
        const Saved before = ReadBack(file);
        EXPECT_EQ(before.owned, 0);
        EXPECT_EQ(before.cash, kPrice);
        EXPECT_EQ(before.bought, 0);
    }
    // Closing tried again with room on the disk: the purchase is saved, all of it.
    ExpectWholeOrNone(ReadBack(file), /*mustHaveBought=*/true);
}

} // namespace
} // namespace menus_test
