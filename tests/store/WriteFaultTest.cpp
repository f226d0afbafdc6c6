// A file that stops taking writes in the middle of a session for a fault of its own (damaged
// under the game's feet) is set aside as it was when the write failed, and a new file is written
// with everything the store holds in memory.
#include "StoreTestSupport.h"
#include "platform/store/ProgressStore.h"

namespace store_test {
namespace {

using engine::ProgressStore;

constexpr int kKeys = 400;
const std::string kBig(8000, 'v'); // 400 such values outgrow SQLite's page cache

std::string KeyName(int i) {
    return "KEY" + std::to_string(i);
}

TEST_F(StoreTest, AFileDamagedWhilePlayingIsSetAsideAndANewOneWrittenFromMemory) {
    const fs::path file = StoreFile();
    ProgressStore store(file);
    store.SetInt("CASH", 2950);
    for (int i = 0; i < kKeys; ++i)
        store.SetString(KeyName(i), kBig);
    store.CommitFrame();
    ASSERT_TRUE(store.persistent());

    // Another program overwrites the file's pages (all but the header's): the first keys'
    // pages have left the cache by now, so changing one reads the damage from the disk.
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 64u * 4096);
    for (std::size_t i = 4096; i < bytes.size(); ++i)
        bytes[i] = '\x5a';
    WriteBytes(file, bytes);
    const fs::path wal = fs::path(file) += "-wal";
    const std::string walBytes = fs::exists(wal) ? ReadBytes(wal) : "";

    store.SetString(KeyName(0), "changed");
    store.SetInt("CASH", 5900);
    store.CommitFrame();

    EXPECT_EQ(store.TakeNotices(),
              std::vector<std::string>{std::string(ProgressStore::kReplacedNotice)});
    EXPECT_EQ(LogLinesWith(ProgressStore::kReplacedNotice), 1);
    EXPECT_TRUE(store.persistent());
    // The damaged file is kept as it was when the write failed.
    const std::vector<fs::path> aside = SetAsideFiles(file.parent_path());
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadBytes(aside.front()), bytes);
    if (!walBytes.empty()) {
        EXPECT_EQ(ReadBytes(fs::path(aside.front()) += "-wal"), walBytes);
    }

    // Saving goes on in the new file.
    store.SetInt("Odometer", 12);
    store.CommitFrame();
    EXPECT_TRUE(store.TakeNotices().empty());
    store.Close();
    ProgressStore reopened(file);
    EXPECT_TRUE(reopened.TakeNotices().empty());
    EXPECT_EQ(reopened.GetInt("CASH"), 5900);
    EXPECT_EQ(reopened.GetInt("Odometer"), 12);
    EXPECT_EQ(reopened.GetString(KeyName(0)), "changed");
    for (int i = 1; i < kKeys; ++i)
        ASSERT_EQ(reopened.GetString(KeyName(i)), kBig) << KeyName(i);
}

} // namespace
} // namespace store_test
