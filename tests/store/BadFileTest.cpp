#include "StoreTestSupport.h"
#include "platform/store/ProgressStore.h"

#include <functional>
#include <map>
#include <random>
#include <string>

namespace store_test {
namespace {

using engine::ProgressStore;

// "progress.db.corrupt-" followed by the date as eight digits, a dash and the time as six.
bool IsSetAsideName(const std::string& name) {
    const std::string prefix = "progress.db.corrupt-";
    // The 15 characters after the prefix are eight digits, the dash and six digits, so the dash
    // sits at offset 8.
    if (name.size() != prefix.size() + 15 || name.rfind(prefix, 0) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const bool dash = i == prefix.size() + 8;
        const char c = name[i];
        if (dash ? c != '-' : (c < '0' || c > '9')) {
            return false;
        }
    }
    return true;
}

// A real store file of several pages, closed cleanly.
void MakeRealStore(const fs::path& file) {
    // The store is a local, so it is closed when the function returns and callers can then alter
    // the file.
    ProgressStore store(file);
    for (int i = 0; i < 200; ++i)
        store.SetString("KEY" + std::to_string(i),
                        std::string(200, static_cast<char>('a' + i % 26)));
    store.SetInt("CASH", 777);
}

std::string RandomBytes(std::size_t n) {
    // The fixed seed gives the same garbage on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

struct BadFileCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    bool needsNonRoot = false;
};

// GoogleTest calls this to print the parameter, so failures show the case name instead of raw
// bytes.
void PrintTo(const BadFileCase& bad, std::ostream* out) {
    *out << bad.name;
}

const BadFileCase kBadFiles[] = {
    {"GarbageBytesWithStaleJournal",
     [](const fs::path& file) {
         WriteBytes(file, RandomBytes(8192));
         // The += operator joins the suffix to the file name itself, where / would have made a
         // path inside it.
         WriteBytes(fs::path(file) += "-wal", "left over from the garbage");
     }},
    {"TextFile", [](const fs::path& file) { WriteBytes(file, "CASH=1000\nFUEL=1.0\n"); }},
    {"TruncatedDatabase",
     [](const fs::path& file) {
         MakeRealStore(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"DamagedPage",
     [](const fs::path& file) {
         MakeRealStore(file);
         std::string bytes = ReadBytes(file);
         ASSERT_GT(bytes.size(), 4u * 4096);
         for (std::size_t i = 2 * 4096 + 8; i < 3 * 4096; ++i)
             bytes[i] = '\x5a';
         WriteBytes(file, bytes);
     }},
    {"DirectoryInItsPlace",
     [](const fs::path& file) {
         fs::create_directories(file);
         WriteBytes(file / "keep.txt", "mine");
     }},
    {"OneByte", [](const fs::path& file) { WriteBytes(file, "S"); }},
    {"Empty", [](const fs::path& file) { WriteBytes(file, ""); }},
    // Of the game's table but without the key as primary key: every write would add a row.
    // Made in the old rollback-journal mode, so it shows the file is moved as found, not
    // switched to the write-ahead log first.
    {"TableWithoutPrimaryKey",
     [](const fs::path& file) {
         WriteBytes(file, "");
         RawDb db(file, false);
         ASSERT_TRUE(db.Exec("CREATE TABLE progress (key TEXT NOT NULL, kind TEXT NOT NULL, "
                             "value)"));
         ASSERT_TRUE(db.Exec("INSERT INTO progress VALUES ('CASH', 'int', 5000)"));
     }},
    {"TableWithAnExtraNotNullColumn",
     [](const fs::path& file) {
         WriteBytes(file, "");
         RawDb db(file, false);
         ASSERT_TRUE(db.Exec("CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, kind TEXT "
                             "NOT NULL, value, owner TEXT NOT NULL) WITHOUT ROWID"));
     }},
    {"TriggerThatAbortsWrites",
     [](const fs::path& file) {
         MakeRealStore(file);
         RawDb db(file, false);
         ASSERT_TRUE(db.Exec("CREATE TRIGGER refuse BEFORE INSERT ON progress BEGIN SELECT "
                             "RAISE(ABORT, 'no'); END"));
     }},
    {"HeaderWriteVersionDamaged",
     [](const fs::path& file) {
         MakeRealStore(file);
         std::string bytes = ReadBytes(file);
         bytes[18] = '\x03'; // a write version SQLite does not know: it reads but never writes
         WriteBytes(file, bytes);
     }},
    {"UnreadableFile",
     [](const fs::path& file) {
         MakeRealStore(file);
         fs::permissions(file, fs::perms::none);
     },
     /*needsNonRoot=*/true},
};

// Everything in `path` (a file, or a folder's files by name), to show nothing was lost.
std::map<std::string, std::string> Snapshot(const fs::path& path) {
    std::map<std::string, std::string> out;
    // Read permission is added first, so that the unreadable file can be compared as well, both
    // before and after the move.
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::directory_iterator(path))
            out[entry.path().filename().string()] = ReadBytes(entry.path());
    } else {
        out[""] = ReadBytes(path);
    }
    return out;
}

class BadFileTest : public StoreTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, IsSetAsideAndAFreshStoreStartsWithANotice) {
    const BadFileCase& bad = GetParam();
    if (bad.needsNonRoot && RunningAsRoot())
        GTEST_SKIP() << "root reads every file, so an unreadable one cannot be made";
    const fs::path file = StoreFile();
    bad.make(file);
    const fs::path wal = fs::path(file) += "-wal";
    const bool hadWal = fs::exists(wal);
    const std::string walBytes = hadWal ? ReadBytes(wal) : "";
    // The contents have to be read before the store opens the file, so the unreadable case is made
    // readable for a moment and then locked again below.
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
    const auto before = Snapshot(file);
    if (bad.needsNonRoot)
        fs::permissions(file, fs::perms::none);

    {
        ProgressStore store(file);
        EXPECT_EQ(store.TakeNotices(),
                  std::vector<std::string>{std::string(ProgressStore::kSetAsideNotice)});
        // Taking the notices also clears them, so the player is not told twice.
        EXPECT_TRUE(store.TakeNotices().empty());
        EXPECT_EQ(LogLinesWith(ProgressStore::kSetAsideNotice), 1);
        EXPECT_TRUE(store.persistent());
        EXPECT_FALSE(store.HasKey("CASH"));
        store.SetInt("CASH", 1000);
    }

    // The bad file and its companions moved together under one new name.
    const std::vector<fs::path> aside = SetAsideFiles(file.parent_path());
    ASSERT_FALSE(aside.empty());
    const fs::path moved = aside.front();
    EXPECT_TRUE(IsSetAsideName(moved.filename().string())) << moved;
    EXPECT_EQ(Snapshot(moved), before);
    for (const fs::path& companion : aside) {
        // Each companion's path must begin with the full path of the moved file, which ties it to
        // the same set.
        EXPECT_EQ(companion.string().rfind(moved.string(), 0), 0u) << companion;
    }
    if (hadWal) {
        EXPECT_EQ(ReadBytes(fs::path(moved) += "-wal"), walBytes);
    }

    // The fresh store is a good one: it reopens without a notice and keeps what was written.
    ProgressStore reopened(file);
    EXPECT_TRUE(reopened.TakeNotices().empty());
    EXPECT_EQ(reopened.GetInt("CASH"), 1000);
    // The count is unchanged, so reopening did not set the fresh store aside too.
    EXPECT_EQ(SetAsideFiles(file.parent_path()).size(), aside.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace store_test
