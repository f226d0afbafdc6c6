#include "CrashHarness.h"
#include "StoreTestSupport.h"
#include "platform/store/ProgressStore.h"

#include <algorithm>
#include <chrono>

namespace store_test {
namespace {

using engine::ProgressStore;

class UnwritableTest : public StoreTest {
protected:
    // After saving has failed: one notice (also logged), and the store goes on working from
    // memory over many frames without another one.
    void ExpectRunsFromMemory(ProgressStore& store);
};

// Call this once per test, after the failure and before taking notices, because it expects the
// single notice to be still waiting.
void UnwritableTest::ExpectRunsFromMemory(ProgressStore& store) {
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(LogLinesWith(ProgressStore::kNotSavedNotice), 1);
    EXPECT_EQ(store.TakeNotices(),
              std::vector<std::string>{std::string(ProgressStore::kNotSavedNotice)});
    // FUEL runs from 1.25 in frame 1 to 2.25 in frame 5. Steps of a quarter are exact in a float,
    // so plain equality is enough.
    for (int frame = 1; frame <= 5; ++frame) {
        store.SetInt("CASH", 1000 + frame);
        store.SetFloat("FUEL", 1.0f + frame * 0.25f);
        store.CommitFrame();
        EXPECT_EQ(store.GetInt("CASH"), 1000 + frame);
        EXPECT_EQ(store.GetFloat("FUEL"), 1.0f + frame * 0.25f);
    }
    EXPECT_TRUE(store.TakeNotices().empty());
    EXPECT_EQ(LogLinesWith(ProgressStore::kNotSavedNotice), 1);
}

TEST_F(UnwritableTest, StoreWhoseFolderCannotBeMadeRunsFromMemory) {
    // A regular file cannot have children, so making the folder fails for root as well and this
    // test needs no skip.
    const fs::path blocker = Dir() / "blocker";
    WriteBytes(blocker, "a file where the data folder should be");
    const fs::path file = blocker / "progress.db";
    ProgressStore store(file);
    EXPECT_EQ(store.filePath(), file);
    ExpectRunsFromMemory(store);
    // The store must not remove or overwrite the file that is in its way.
    EXPECT_EQ(ReadBytes(blocker), "a file where the data folder should be");
}

TEST_F(UnwritableTest, StoreInReadOnlyFolderKeepsSavedValuesAndRunsFromMemory) {
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    {
        // There is no CommitFrame in this block; closing the store at its end commits both values.
        ProgressStore store(StoreFile());
        store.SetInt("CASH", 640);
        store.SetString("DailyBonus", "12/23/2026 11:24:02 AM");
    }
    const fs::path folder = StoreFile().parent_path();
    // Read and execute still allow listing the folder and opening its files, but nothing can be
    // created or removed in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        ProgressStore store(StoreFile());
        EXPECT_EQ(store.GetString("DailyBonus"), "12/23/2026 11:24:02 AM");
        ExpectRunsFromMemory(store);
    }
    fs::permissions(folder, fs::perms::owner_all);
    ProgressStore store(StoreFile());
    EXPECT_TRUE(store.TakeNotices().empty());
    // Still 640, not the 1005 that ExpectRunsFromMemory set last: those values lived only in
    // memory.
    EXPECT_EQ(store.GetInt("CASH"), 640);
    EXPECT_TRUE(SetAsideFiles(folder).empty());
}

// A full disk stops saving with one notice; the store keeps the file and what changed, tries
// again every kRetryFrames frames, and once there is room again saves it all and says so.
TEST_F(UnwritableTest, StoreThatFillsTheDiskSavesAgainOnceThereIsRoom) {
    const std::string big(1 << 20, 'x');
    {
        ProgressStore store(StoreFile());
        store.SetInt("CASH", 5);
        store.CommitFrame();
        ASSERT_TRUE(store.persistent());
        {
            std::uintmax_t largest = fs::file_size(StoreFile());
            for (const char* side : {"-wal", "-shm"})
                if (fs::exists(fs::path(StoreFile()) += side))
                    largest = std::max(largest, fs::file_size(fs::path(StoreFile()) += side));
            FileSizeLimit limit(largest);
            ASSERT_TRUE(limit.applied());
            store.SetString("HELLO", big);
            store.CommitFrame();
            EXPECT_EQ(store.GetString("HELLO"), big);
            ExpectRunsFromMemory(store);
            // Still full: the tries come at the stated rate and say nothing more.
            for (int frame = 0; frame < 2 * ProgressStore::kRetryFrames; ++frame)
                store.CommitFrame();
            EXPECT_FALSE(store.persistent());
            EXPECT_TRUE(store.TakeNotices().empty());
        }
        // Room again: within one retry period everything is written, with one notice.
        for (int frame = 0; frame < ProgressStore::kRetryFrames && !store.persistent(); ++frame) {
            store.SetInt("Odometer", frame);
            store.CommitFrame();
        }
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.TakeNotices(),
                  std::vector<std::string>{std::string(ProgressStore::kSavingAgainNotice)});
    }
    ProgressStore store(StoreFile());
    EXPECT_TRUE(store.TakeNotices().empty());
    EXPECT_EQ(store.GetInt("CASH"), 1005) << "what changed while the disk was full";
    EXPECT_EQ(store.GetString("HELLO"), big);
    EXPECT_TRUE(SetAsideFiles(StoreFile().parent_path()).empty());
}

// The file is opened afresh for each try, and what it is given is everything in memory: here
// it was removed while the disk was full, and the new one holds all the player has.
TEST_F(UnwritableTest, AFileRemovedWhileTheDiskWasFullIsWrittenWholeFromMemory) {
    ProgressStore store(StoreFile());
    store.SetInt("CASH", 5);
    store.SetInt("LEVEL03", 1);
    store.CommitFrame();
    {
        FileSizeLimit limit(fs::file_size(StoreFile()));
        ASSERT_TRUE(limit.applied());
        store.SetString("HELLO", std::string(1 << 20, 'x'));
        store.CommitFrame();
        ASSERT_FALSE(store.persistent());
    }
    for (const char* side : {"", "-wal", "-shm"})
        fs::remove(fs::path(StoreFile()) += side);
    store.SetInt("CASH", 10);
    for (int frame = 0; frame < ProgressStore::kRetryFrames && !store.persistent(); ++frame)
        store.CommitFrame();
    ASSERT_TRUE(store.persistent());
    store.Close();
    ProgressStore reopened(StoreFile());
    EXPECT_EQ(reopened.GetInt("CASH"), 10);
    EXPECT_EQ(reopened.GetInt("LEVEL03"), 1);
    EXPECT_EQ(reopened.GetString("HELLO").size(), std::size_t{1} << 20);
}

// A read-only data folder holding the log a crash left: the latest frames are read from it, and
// where even that cannot be done the player is told an older save is shown. The log says in
// words why the file cannot be written.
TEST_F(UnwritableTest, ReadOnlyFolderWithALogLeftByACrashShowsTheLatestProgressOrSaysItCannot) {
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    struct Case {
        const char* name;
        bool filesReadOnly;
        bool logUnreadable;
    };
    for (const Case c :
         {Case{"folder read-only", false, false}, Case{"folder and files read-only", true, false},
          Case{"log unreadable", true, true}}) {
        SCOPED_TRACE(c.name);
        const fs::path file = StoreFile();
        const fs::path folder = file.parent_path();
        const fs::path wal = fs::path(file) += "-wal";
        fs::remove_all(folder);
        int reported = 0;
        {
            CrashWriter writer(STORE_CRASH_WRITER_PATH, file);
            ASSERT_TRUE(writer.started());
            ASSERT_TRUE(writer.WaitForFirstFrame(std::chrono::seconds(10)));
            ASSERT_TRUE(writer.Kill());
            reported = writer.lastFrame();
        }
        ASSERT_TRUE(fs::exists(wal) && fs::file_size(wal) > 0) << "the crash left no log";
        const int notSaved = LogLinesWith(ProgressStore::kNotSavedNotice);
        const int ioErrors = LogLinesWith("disk I/O error");
        if (c.filesReadOnly) {
            fs::permissions(file, fs::perms::owner_read);
            fs::permissions(wal, c.logUnreadable ? fs::perms::none : fs::perms::owner_read);
        }
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        {
            ProgressStore store(file);
            const std::vector<std::string> notices = store.TakeNotices();
            const bool toldOlder = std::find(notices.begin(), notices.end(),
                                             ProgressStore::kOlderProgressNotice) != notices.end();
            if (c.logUnreadable) {
                EXPECT_TRUE(toldOlder);
            } else {
                EXPECT_FALSE(toldOlder);
                EXPECT_GE(store.GetInt("frame"), reported);
                EXPECT_LE(store.GetInt("frame"), reported + 1);
            }
            if (!store.persistent()) {
                EXPECT_EQ(LogLinesWith(ProgressStore::kNotSavedNotice), notSaved + 1);
                EXPECT_EQ(LogLinesWith("disk I/O error"), ioErrors);
            }
            store.SetInt("CASH", 7); // keeps working from memory
            store.CommitFrame();
            EXPECT_EQ(store.GetInt("CASH"), 7);
        }
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        if (fs::exists(wal))
            fs::permissions(wal, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(SetAsideFiles(folder).empty());
    }
}

// The read-only folder of a clean store is named in the log, in words.
TEST_F(UnwritableTest, ReadOnlyFolderIsNamedInTheLog) {
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    ProgressStore(StoreFile()).SetInt("CASH", 5);
    const fs::path folder = StoreFile().parent_path();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        ProgressStore store(StoreFile());
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(LogLinesWith("its folder " + folder.string() + " is read-only"), 1);
    }
    fs::permissions(folder, fs::perms::owner_all);
}

// A data folder whose path is longer than SQLite opens is refused in words, before any folder
// is made for it.
TEST_F(UnwritableTest, DataFolderPathTooLongIsRefusedBeforeAnyFolderIsMade) {
    const fs::path top = Dir() / "long";
    const fs::path file =
        top / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c') / "progress.db";
    ProgressStore store(file);
    ExpectRunsFromMemory(store);
    EXPECT_EQ(LogLinesWith("characters long, and at most"), 1);
    EXPECT_FALSE(fs::exists(top));
}

} // namespace
} // namespace store_test
