/*
 * Gives the store tests their scratch folder, raw file access and a direct SQLite connection that
 * bypasses the store. TempDir creates a unique folder and removes it even after a test has taken
 * permissions away. RawDb opens an existing database and reports failure through ok(), an empty
 * optional or an error text rather than by throwing, so a test can compare the result directly.
 */
#include "StoreTestSupport.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sqlite3.h>
#include <sstream>
#include <unistd.h>

namespace store_test {

TempDir::TempDir() {
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    // create_directory returns false when the folder already exists, so a name that is taken leads
    // to another draw. Other errors throw.
    do {
        path_ = base / ("brindor-store-test-" + std::to_string(random()));
    } while (!fs::create_directory(path_));
}

TempDir::~TempDir() {
    // The error-code overloads keep file system errors from throwing out of a destructor.
    std::error_code ec;
    // Give back write permission that a test may have taken away, so everything can go.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator visits only what lies inside the folder, so the folder itself needs its own
    // call before its entries can be removed.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

int StoreTest::LogLinesWith(std::string_view text) const {
    // Counts lines, not occurrences: a line holding the text twice adds one.
    return static_cast<int>(
        std::count_if(log_.lines().begin(), log_.lines().end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The parent may not exist yet, as with the data folder of StoreFile().
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

RawDb::RawDb(const fs::path& file, bool readOnly) {
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // Neither flag set includes SQLITE_OPEN_CREATE, so a missing file is an error instead of a new
    // empty database.
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        // The null set next is what ok() and the queries test.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

RawDb::~RawDb() {
    sqlite3_close_v2(db_);
}

std::string RawDb::QueryText(const std::string& sql) {
    if (!db_)
        return "cannot open";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db_);
    std::string out;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        // A SQL NULL becomes empty text, and so does a statement that yields no row.
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
    } else if (rc != SQLITE_DONE) {
        // Copied into the string before finalizing, since the message belongs to the connection
        // and later calls can change it.
        out = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(stmt);
    return out;
}

bool RawDb::Exec(const std::string& sql) {
    return db_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<RawValue> RawDb::Value(const std::string& key) {
    if (!db_)
        return std::nullopt;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT kind, value FROM progress WHERE key = ?1", -1, &stmt,
                           nullptr) != SQLITE_OK)
        return std::nullopt;
    // The explicit length binds the whole key, even one containing a NUL character.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<RawValue> out;
    // No row leaves the optional empty, the same result as a database that could not be opened or
    // queried.
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        auto text = [&](int column) {
            const unsigned char* t = sqlite3_column_text(stmt, column);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        out = RawValue{text(0), text(1)};
    }
    sqlite3_finalize(stmt);
    return out;
}

} // namespace store_test
