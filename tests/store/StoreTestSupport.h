#pragma once

#include "platform/log/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace store_test {

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Each test gets its own folder; the store file sits in a subfolder that does not exist yet.
// The store's log lines are captured for the test to inspect.
class StoreTest : public ::testing::Test {
protected:
    fs::path StoreFile() const { return dir_.path() / "data" / "progress.db"; }
    const fs::path& Dir() const { return dir_.path(); }
    // How many log lines so far contain `text`.
    int LogLinesWith(std::string_view text) const;

private:
    TempDir dir_;
    engine::LogCapture log_;
};

bool RunningAsRoot();

std::string ReadBytes(const fs::path& file);
void WriteBytes(const fs::path& file, const std::string& bytes);

// Files in `folder` whose names mark them as set aside ("<name>.corrupt-...").
std::vector<fs::path> SetAsideFiles(const fs::path& folder);

// A value as SQLite holds it, read straight from the file without the store.
struct RawValue {
    std::string kind;
    std::string text; // the value rendered by SQLite as text
};

// A plain SQLite connection to a store file, for checking what reached the disk.
class RawDb {
public:
    explicit RawDb(const fs::path& file, bool readOnly = true);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool ok() const { return db_ != nullptr; }
    // The first column of the first row, or the error message.
    std::string QueryText(const std::string& sql);
    // Runs a statement and returns true on success.
    bool Exec(const std::string& sql);
    std::optional<RawValue> Value(const std::string& key);

private:
    sqlite3* db_ = nullptr;
};

} // namespace store_test
