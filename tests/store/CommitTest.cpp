#include "CountingVfs.h"
#include "StoreTestSupport.h"
#include "platform/store/ProgressStore.h"

#include <set>
#include <utility>

namespace store_test {
namespace {

using engine::ProgressStore;

TEST_F(StoreTest, FrameReachesTheFileOnlyAtCommit) {
    CountingVfs vfs;
    ASSERT_TRUE(vfs.installed());
    {
        ProgressStore store(StoreFile());
        store.SetInt("CASH", 1);
        store.CommitFrame();
        const int writesBefore = vfs.walWrites();
        store.SetInt("CASH", 2500);
        store.SetFloat("FUEL", 1.25f);
        store.SetString("DailyBonus", "12/23/2026 11:24:02 AM");
        EXPECT_EQ(vfs.walWrites(), writesBefore);
        store.CommitFrame();
        EXPECT_GT(vfs.walWrites(), writesBefore);
    }
    // The file holds the values with their kinds, readable by any SQLite client.
    RawDb disk(StoreFile());
    EXPECT_EQ(disk.Value("CASH")->text, "2500");
    EXPECT_EQ(disk.Value("CASH")->kind, "int");
    EXPECT_EQ(disk.Value("FUEL")->text, "1.25");
    EXPECT_EQ(disk.Value("FUEL")->kind, "float");
    EXPECT_EQ(disk.Value("DailyBonus")->text, "12/23/2026 11:24:02 AM");
    EXPECT_EQ(disk.Value("DailyBonus")->kind, "string");
}

// How a frame reached the disk, as the WAL file saw it.
enum class Reached { NotWritten, WrittenWithoutSync, SyncedInFull };

struct FrameCase {
    const char* what;
    std::vector<std::pair<std::string, int>> writes;
    Reached expected;
};

TEST_F(StoreTest, FramesWithDurableKeysAreSyncedInFullAsOneTransaction) {
    CountingVfs vfs;
    ASSERT_TRUE(vfs.installed());
    ProgressStore store(StoreFile());
    ASSERT_TRUE(store.persistent());
    const std::set<std::string, std::less<>> durable = {"CASH", "BUS3", "LEVEL07", "BonusDay"};
    store.SetDurableKeyPredicate([&](std::string_view key) { return durable.contains(key); });
    store.SetFloat("warm-up", 1.f); // creates the WAL, so every case below starts alike
    store.CommitFrame();

    // In order: each frame follows the one before it in the same store.
    const FrameCase frames[] = {
        {"plain key", {{"FUEL", 1}}, Reached::WrittenWithoutSync},
        {"durable key", {{"CASH", 1000}}, Reached::SyncedInFull},
        {"plain after durable", {{"HEALTH", 1}}, Reached::WrittenWithoutSync},
        {"durable among plain", {{"FUEL", 2}, {"BUS3", 1}, {"Reverse", 0}}, Reached::SyncedInFull},
        {"several durable",
         {{"CASH", 900}, {"LEVEL07", 1}, {"BonusDay", 3}, {"BUS3", 0}},
         Reached::SyncedInFull},
        {"nothing changed", {}, Reached::NotWritten},
        {"same values again", {{"CASH", 900}, {"FUEL", 2}}, Reached::NotWritten},
        {"plain key again", {{"Control", 2}}, Reached::WrittenWithoutSync},
    };
    int fullSyncCount = -1;
    for (const FrameCase& frame : frames) {
        SCOPED_TRACE(frame.what);
        for (const auto& [key, value] : frame.writes)
            store.SetInt(key, value);
        const int writesBefore = vfs.walWrites();
        const int syncsBefore = vfs.walSyncs();
        store.CommitFrame();
        const int writes = vfs.walWrites() - writesBefore;
        const int syncs = vfs.walSyncs() - syncsBefore;
        switch (frame.expected) {
        case Reached::NotWritten:
            EXPECT_EQ(writes, 0);
            EXPECT_EQ(syncs, 0);
            break;
        case Reached::WrittenWithoutSync:
            EXPECT_GT(writes, 0);
            EXPECT_EQ(syncs, 0);
            break;
        case Reached::SyncedInFull:
            EXPECT_GT(syncs, 0);
            // One transaction per frame: the syncs do not grow with the number of keys.
            if (fullSyncCount < 0)
                fullSyncCount = syncs;
            EXPECT_EQ(syncs, fullSyncCount);
            break;
        }
    }
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.TakeNotices().empty());
}

TEST_F(StoreTest, SecondCopyOfTheGameReadsTheSavedValuesAndRunsFromMemory) {
    ProgressStore first(StoreFile());
    first.SetInt("CASH", 1000);
    first.CommitFrame();
    first.Close(); // folds the journal into the file, where a locked file can still be read
    ProgressStore reopened(StoreFile());
    ASSERT_TRUE(reopened.persistent());

    ProgressStore second(StoreFile());
    EXPECT_FALSE(second.persistent());
    EXPECT_EQ(second.TakeNotices(),
              std::vector<std::string>{std::string(ProgressStore::kNotSavedNotice)});
    EXPECT_EQ(second.GetInt("CASH"), 1000);
    second.SetInt("CASH", 1);
    second.CommitFrame();

    // The copy that holds the file goes on saving undisturbed.
    reopened.SetInt("CASH", 1500);
    reopened.CommitFrame();
    EXPECT_TRUE(reopened.persistent());
    EXPECT_TRUE(reopened.TakeNotices().empty());
    reopened.Close();
    EXPECT_EQ(ProgressStore(StoreFile()).GetInt("CASH"), 1500);
}

} // namespace
} // namespace store_test

namespace store_test {
namespace {

// A long session writes a few keys every frame: the write-ahead log is folded into the file and
// cut back as it goes, so it stays small however long the session lasts (a nearly full disk).
TEST_F(StoreTest, TheWriteAheadLogStaysSmallOverALongSession) {
    engine::ProgressStore store(StoreFile());
    const fs::path wal = fs::path(StoreFile()) += "-wal";
    std::uintmax_t largest = 0;
    for (int frame = 0; frame < 3000; ++frame) { // 100 seconds at 30 frames a second
        store.SetFloat("FUEL", 1.0f - 0.0001f * frame);
        store.SetFloat("HEALTH", 0.5f + 0.0001f * frame);
        store.SetInt("Odometer", frame);
        store.CommitFrame();
        if (fs::exists(wal))
            largest = std::max(largest, fs::file_size(wal));
    }
    EXPECT_TRUE(store.persistent());
    EXPECT_LE(largest, 400u * 1024) << "the log of an 8 KB store";
}

} // namespace
} // namespace store_test
