#include "platform/store/ProgressFile.h"

#include "platform/store/SetAside.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace engine::store {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), "
    "value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM progress";
constexpr const char* kPut =
    "INSERT OR REPLACE INTO progress (key, kind, value) VALUES (?1, ?2, ?3)";

// Rides over a lock still held by a copy of the game that is closing, or by the sqlite3 shell.
constexpr int kOpenBusyWaitMs = 500;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

int Prepare(sqlite3* db, const char* sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Steps a statement that returns no rows and makes it ready to run again.
int Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc;
}

// Runs `sql` to the end; `firstText` receives column 0 of the first row, if any.
int Query(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
    Stmt stmt;
    int rc = Prepare(db, sql, stmt);
    if (rc != SQLITE_OK)
        return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (first && firstText) {
            const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
            *firstText = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IsBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// A write that failed because of what the file holds (damage, a table that is not ours), as
// opposed to the disk or the system (full, a refused write, the file moved away), which may pass.
bool IsTheFilesFault(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CONSTRAINT:
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_RANGE:
        return true;
    default:
        return false;
    }
}

// A report of many lines, shortened to fit one log line.
std::string OneLine(const std::string& text) {
    constexpr std::size_t kMax = 200;
    std::string line;
    for (char ch : text.substr(0, kMax))
        line += ch == '\n' ? ' ' : ch;
    return text.size() > kMax ? line + "..." : line;
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    const char* message = db ? sqlite3_errmsg(db) : nullptr;
    if (message && text != message)
        text += std::string(": ") + message;
    return text + " (SQLite code " + std::to_string(rc) + ")";
}

// What an attempt to open the file found.
enum class Verdict { Ok, Bad, Unwritable };

// Bad files are set aside; any other failure only stops saving, so a good file is never moved
// away because of a full disk or a read-only folder.
Verdict Classify(int rc, const fs::path& path) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // the file is a database, but its table is not ours
        return Verdict::Bad;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR: {
        if (rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ)
            return Verdict::Bad;
        std::error_code ec;
        bool unreadable = fs::exists(path, ec) && access(path.c_str(), R_OK) != 0;
        return unreadable ? Verdict::Bad : Verdict::Unwritable;
    }
    default:
        return Verdict::Unwritable;
    }
}

// Whole text that reads as one number, and nothing else ("5000", "-3", "0.25").
std::optional<double> NumberInText(sqlite3_stmt* stmt) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    const int size = sqlite3_column_bytes(stmt, 2);
    if (!text || size == 0 || size > 64)
        return std::nullopt;
    const std::string copy(text, static_cast<std::size_t>(size));
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(copy.c_str(), &end);
    if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(v) ||
        std::isspace(static_cast<unsigned char>(copy.front())))
        return std::nullopt;
    return v;
}

// A value is read as the kind its row names when it converts to that kind without loss: an
// int held as 5000.0 or as the text "5000", a float held as an integer or as text. Anything
// else (5000.5 or 99999999999 for an int, a blob, NULL for an int or a string, a kind the game
// never writes) cannot be read.
// A key the game declares is read as its declared kind instead of the row's, by the same rule.
std::optional<StoredValue> Decode(sqlite3_stmt* stmt, std::optional<StoredKind> declared) {
    static constexpr std::string_view kKindNames[] = {"int", "float", "string"};
    const unsigned char* kindText = sqlite3_column_text(stmt, 1);
    if (!kindText)
        return std::nullopt;
    const std::string_view kind = declared ? kKindNames[static_cast<int>(*declared)]
                                           : reinterpret_cast<const char*>(kindText);
    const int type = sqlite3_column_type(stmt, 2);
    if (kind == "int") {
        std::optional<double> v;
        if (type == SQLITE_INTEGER) {
            const std::int64_t i = sqlite3_column_int64(stmt, 2);
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
                return std::nullopt;
            return StoredValue(std::in_place_type<int>, static_cast<int>(i));
        }
        if (type == SQLITE_FLOAT)
            v = sqlite3_column_double(stmt, 2);
        else if (type == SQLITE_TEXT)
            v = NumberInText(stmt);
        if (!v || *v != std::trunc(*v) || *v < std::numeric_limits<int>::min() ||
            *v > std::numeric_limits<int>::max())
            return std::nullopt;
        return StoredValue(std::in_place_type<int>, static_cast<int>(*v));
    }
    if (kind == "float") {
        // SQLite stores NaN as NULL.
        if (type == SQLITE_NULL)
            return StoredValue(std::in_place_type<float>, std::numeric_limits<float>::quiet_NaN());
        std::optional<double> v;
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
            v = sqlite3_column_double(stmt, 2);
        else if (type == SQLITE_TEXT)
            v = NumberInText(stmt);
        if (!v || (std::isfinite(*v) && std::abs(*v) > std::numeric_limits<float>::max()))
            return std::nullopt;
        return StoredValue(std::in_place_type<float>, static_cast<float>(*v));
    }
    if (kind == "string" && type == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        return StoredValue(std::in_place_type<std::string>, text,
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
    }
    return std::nullopt;
}

// Reads every row; the keys of rows whose value cannot be read go to `unread`.
int LoadRows(sqlite3* db, std::vector<StoredRow>& rows, const DeclaredKinds& declared,
             std::vector<std::string>* unread = nullptr) {
    Stmt stmt;
    int rc = Prepare(db, kSelectAll, stmt);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        if (!key)
            continue;
        std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)));
        if (std::optional<StoredValue> value =
                Decode(stmt.get(), declared ? declared(name) : std::nullopt))
            rows.push_back({std::move(name), std::move(*value)});
        else if (unread)
            unread->push_back(std::move(name));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Whether the file's progress table is the one the game makes: the three columns with the key
// as primary key, and no trigger that could refuse or change a write. An absent table is fine
// (it is made). Fills `why` when it is not.
int CheckSchema(sqlite3* db, std::string& why) {
    Stmt stmt;
    int rc =
        Prepare(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('progress')", stmt);
    if (rc != SQLITE_OK)
        return rc;
    std::string columns;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const auto* name = sqlite3_column_text(stmt.get(), 0);
        const auto* type = sqlite3_column_text(stmt.get(), 1);
        columns += std::string(name ? reinterpret_cast<const char*>(name) : "") + ":" +
                   (type ? reinterpret_cast<const char*>(type) : "") + ":" +
                   std::to_string(sqlite3_column_int(stmt.get(), 2)) + ":" +
                   std::to_string(sqlite3_column_int(stmt.get(), 3)) + ";";
    }
    if (rc != SQLITE_DONE)
        return rc;
    if (!columns.empty() && columns != "key:TEXT:1:1;kind:TEXT:1:0;value::0:0;") {
        why = "its progress table is not the game's (" + OneLine(columns) + ")";
        return SQLITE_OK;
    }
    std::string triggers;
    if ((rc = Query(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", &triggers)) !=
        SQLITE_OK)
        return rc;
    if (triggers != "0")
        why = "it holds triggers, which the game never makes";
    return SQLITE_OK;
}

// A folder and file we may write, so that SQLite refusing to write is the file's own fault.
bool WeMayWrite(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return access(path.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

// `path` as an SQLite file URI, with `query` after it.
std::string FileUri(const fs::path& path, const char* query) {
    std::string uri = "file:";
    for (unsigned char ch : path.string()) {
        bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                     (ch >= '0' && ch <= '9') || ch == '/' || ch == '-' || ch == '.' || ch == '_' ||
                     ch == '~';
        if (plain) {
            uri += static_cast<char>(ch);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", ch);
            uri += escaped;
        }
    }
    return uri + "?" + query;
}

// Reads a file whose write-ahead log holds the latest frames, where the file cannot be opened for
// writing (a read-only folder after a crash: the log's index file cannot be made there). Without
// file locks, which need a writable file, and in exclusive mode, SQLite builds the log's index in
// memory and reads it. Only used when no other program holds the file.
bool ReadRowsWithLog(const fs::path& path, const DeclaredKinds& declared,
                     std::vector<StoredRow>& rows) {
    if (!sqlite3_vfs_find("unix-none"))
        return false;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(FileUri(path, "vfs=unix-none").c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Db db(raw);
    std::string check;
    if (rc != SQLITE_OK || Query(db.get(), "PRAGMA locking_mode=EXCLUSIVE") != SQLITE_OK ||
        Query(db.get(), "PRAGMA quick_check", &check) != SQLITE_OK || check != "ok")
        return false;
    std::vector<StoredRow> read;
    if (LoadRows(db.get(), read, declared) != SQLITE_OK)
        return false;
    rows = std::move(read);
    return true;
}

// Best-effort read of a file that cannot be opened for writing: opened as immutable, so only
// the values folded into the file are seen, not those still in its log.
std::vector<StoredRow> ReadRowsImmutable(const fs::path& path, const DeclaredKinds& declared) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return {};
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Db db(raw);
    std::vector<StoredRow> rows;
    if (rc != SQLITE_OK || LoadRows(db.get(), rows, declared) != SQLITE_OK)
        return {};
    return rows;
}

// Why a file cannot be written, in words where the cause is plain.
std::string WhyUnwritable(const fs::path& path, sqlite3* db, int rc) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!IsBusy(rc)) {
        if (access(folder.c_str(), W_OK) != 0)
            return "its folder " + folder.string() + " is read-only";
        if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0)
            return "the file is read-only";
    }
    return Describe(db, rc);
}

// The longest path SQLite opens (the write-ahead log's name is a little longer than the file's).
std::size_t LongestPath() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const int longest = (vfs ? vfs->mxPathname : 512) - static_cast<int>(sizeof "-journal");
    return static_cast<std::size_t>(std::max(longest, 0));
}

} // namespace

struct ProgressFile::Connection {
    Db db; // declared first: the statements are finalized before it closes
    Stmt begin, commit, rollback, put;
    bool fullSync = false;
    std::string lastError;

    ProgressFile::WriteResult Fail(int rc) {
        lastError = Describe(db.get(), rc);
        if (IsBusy(rc))
            return WriteResult::Busy;
        if (!IsTheFilesFault(rc)) {
            if ((rc & 0xff) == SQLITE_FULL || rc == SQLITE_IOERR_WRITE)
                lastError = "the disk is full or refused the write (" + lastError + ")";
            return WriteResult::Refused;
        }
        // Closing must not fold the log into a file that is set aside: it is kept as found.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return WriteResult::Failed;
    }

    int Put(const StoredChange& change) {
        sqlite3_stmt* s = put.get();
        sqlite3_bind_text(s, 1, change.key.data(), static_cast<int>(change.key.size()),
                          SQLITE_STATIC);
        const StoredValue& value = *change.value;
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_text(s, 2, "float", -1, SQLITE_STATIC);
            sqlite3_bind_double(s, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        return Run(s);
    }
};

namespace {

struct Attempt {
    Verdict verdict = Verdict::Ok;
    std::string reason;
    std::unique_ptr<ProgressFile::Connection> connection;
    std::vector<StoredRow> rows;
    std::vector<std::string> unread; // keys whose values could not be read
    bool rowsRead = false;
    bool busy = false; // another connection holds the file
};

Attempt TryOpen(const fs::path& path, const DeclaredKinds& declared) {
    Attempt out;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        out.verdict = Verdict::Bad;
        out.reason = "it is not a regular file";
        return out;
    }
    // Smaller than one page of a database: cut short, not a fresh install (which has no file).
    // A database whose pages are all still in its write-ahead log is empty itself.
    if (fs::exists(status)) {
        const std::uintmax_t size = fs::file_size(path, ec);
        const std::uintmax_t walSize = fs::file_size(fs::path(path) += "-wal", ec);
        if (!ec && size == 0 && walSize > 0) {
            // read below with the log
        } else if (size < 512) {
            out.verdict = Verdict::Bad;
            out.reason = "it is only " + std::to_string(size) + " bytes long";
            return out;
        }
    }

    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Db db(raw);
    auto fail = [&](int code) {
        out.verdict = Classify(code, path);
        out.busy = IsBusy(code);
        out.reason = out.verdict == Verdict::Unwritable ? WhyUnwritable(path, db.get(), code)
                                                        : Describe(db.get(), code);
        // A file that is only unwritable may still be readable: keep what it holds.
        if (out.verdict == Verdict::Unwritable && db) {
            sqlite3_busy_timeout(db.get(), 0); // a locked file has been waited for already
            out.rowsRead = LoadRows(db.get(), out.rows, declared) == SQLITE_OK;
        }
        return std::move(out);
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kOpenBusyWaitMs);
    // Until the file has passed its checks, closing must not checkpoint: that would write a
    // journal into a bad file and delete the journal, and a bad file is kept as it was found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The game is the file's only user while it runs. Holding the lock for the whole session
    // saves the lock calls of every commit (about a quarter of a frame's cost) and, set before
    // WAL mode is entered, keeps the WAL index in memory rather than in a -shm file. A second
    // copy of the game finds the file locked and runs from memory.
    if ((rc = Query(db.get(), "PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK)
        return fail(rc);
    std::string text;
    // The checks only read, so a bad file is set aside exactly as it was found.
    // Catches damage that opens cleanly; cheap for a store of this size.
    if ((rc = Query(db.get(), "PRAGMA quick_check", &text)) != SQLITE_OK)
        return fail(rc);
    if (text != "ok") {
        out.verdict = Verdict::Bad;
        out.reason = "integrity check failed: " + OneLine(text);
        return out;
    }
    std::string wrongSchema;
    if ((rc = CheckSchema(db.get(), wrongSchema)) != SQLITE_OK)
        return fail(rc);
    if (!wrongSchema.empty()) {
        out.verdict = Verdict::Bad;
        out.reason = wrongSchema;
        return out;
    }
    // SQLite reads some files it will not write (a damaged header's write version): when the
    // folder and the file may be written, that is the file's fault.
    if (sqlite3_db_readonly(db.get(), "main") == 1 && WeMayWrite(path)) {
        out.verdict = Verdict::Bad;
        out.reason = "SQLite can read it but will not write it";
        return out;
    }
    if ((rc = Query(db.get(), "PRAGMA journal_mode=WAL")) != SQLITE_OK)
        return fail(rc);
    // A small log: folded into the file every 64 pages (256 KB) and cut back to 256 KB after,
    // so that a long session on a nearly full disk does not fill it.
    if ((rc = Query(db.get(), "PRAGMA wal_autocheckpoint=64")) != SQLITE_OK ||
        (rc = Query(db.get(), "PRAGMA journal_size_limit=262144")) != SQLITE_OK)
        return fail(rc);
    if ((rc = Query(db.get(), kCreateTable)) != SQLITE_OK)
        return fail(rc);
    if ((rc = LoadRows(db.get(), out.rows, declared, &out.unread)) != SQLITE_OK)
        return fail(rc);
    out.rowsRead = true;
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        out.verdict = Verdict::Unwritable;
        out.reason = "the file is read-only";
        return out;
    }
    if ((rc = Query(db.get(), "PRAGMA synchronous=NORMAL")) != SQLITE_OK)
        return fail(rc);

    auto connection = std::make_unique<ProgressFile::Connection>();
    const std::pair<Stmt*, const char*> statements[] = {
        {&connection->begin, "BEGIN IMMEDIATE"},
        {&connection->commit, "COMMIT"},
        {&connection->rollback, "ROLLBACK"},
        {&connection->put, kPut},
    };
    for (const auto& [stmt, sql] : statements)
        if ((rc = Prepare(db.get(), sql, *stmt)) != SQLITE_OK)
            return fail(rc);
    // The game loop never waits for a lock: a busy frame is written with the next one.
    sqlite3_busy_timeout(db.get(), 0);
    // A good file is tidied on close: the journal is folded in and removed.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    connection->db = std::move(db);
    out.connection = std::move(connection);
    return out;
}

} // namespace

ProgressFile::ProgressFile(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

ProgressFile::~ProgressFile() = default;

ProgressFile::OpenResult ProgressFile::Open(const fs::path& path, const DeclaredKinds& declared) {
    OpenResult out;
    std::error_code ec;
    // Checked before any folder is made for it.
    const std::size_t length = fs::absolute(path, ec).string().size();
    if (length > LongestPath()) {
        out.unwritableReason = "its path is " + std::to_string(length) +
                               " characters long, and at most " + std::to_string(LongestPath()) +
                               " can be used; choose a shorter data folder";
        return out;
    }
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            out.unwritableReason = "its folder cannot be made: " + ec.message();
            return out;
        }
    }
    // A bad file is set aside once; a fresh file that is bad too is not chased further.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Attempt found = TryOpen(path, declared);
        switch (found.verdict) {
        case Verdict::Ok:
            out.file.reset(new ProgressFile(std::move(found.connection)));
            out.rows = std::move(found.rows);
            out.unreadKeys = std::move(found.unread);
            if (!out.unreadKeys.empty()) {
                // Kept as found before anything is written over the values that were reset.
                out.copiedAs = CopyAside(path, ec);
            }
            return out;
        case Verdict::Unwritable: {
            out.unwritableReason = found.reason;
            if (found.rowsRead) {
                out.rows = std::move(found.rows);
                return out;
            }
            // A log left by a crash holds the latest frames; another copy of the game that
            // holds the file is not read through it.
            const std::uintmax_t logSize = fs::file_size(fs::path(path) += "-wal", ec);
            const bool hasLog = !ec && logSize > 0 && !found.busy;
            if (!hasLog || !ReadRowsWithLog(path, declared, out.rows)) {
                out.rows = ReadRowsImmutable(path, declared);
                out.latestUnread = hasLog;
            }
            return out;
        }
        case Verdict::Bad:
            if (attempt > 0) {
                out.unwritableReason = "a fresh file is unusable too: " + found.reason;
                return out;
            }
            fs::path aside = SetAside(path, ec);
            if (aside.empty()) {
                out.unwritableReason =
                    found.reason + ", and it cannot be moved aside: " + ec.message();
                return out;
            }
            out.setAsideAs = aside;
            out.setAsideReason = found.reason;
            break;
        }
    }
    return out;
}

ProgressFile::WriteResult ProgressFile::Write(std::span<const StoredChange> changes,
                                              bool fullSync) {
    Connection& c = *connection_;
    if (changes.empty())
        return WriteResult::Written;
    // The sync level cannot change inside a transaction, so it is set before BEGIN. This pragma
    // takes effect when it is compiled, not when it runs, so a prepared copy cannot be reused:
    // it is compiled afresh on each switch, which only frames with a durable key cause.
    if (fullSync != c.fullSync) {
        int rc = sqlite3_exec(c.db.get(),
                              fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL",
                              nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return c.Fail(rc);
        c.fullSync = fullSync;
    }
    int rc = Run(c.begin.get());
    if (rc != SQLITE_DONE)
        return c.Fail(rc);
    for (const StoredChange& change : changes) {
        rc = c.Put(change);
        if (rc != SQLITE_DONE) {
            const WriteResult result = c.Fail(rc); // before the rollback clears the message
            Run(c.rollback.get());
            return result;
        }
    }
    rc = Run(c.commit.get());
    if (rc != SQLITE_DONE) {
        const WriteResult result = c.Fail(rc);
        if (!sqlite3_get_autocommit(c.db.get()))
            Run(c.rollback.get());
        return result;
    }
    return WriteResult::Written;
}

const std::string& ProgressFile::lastError() const {
    return connection_->lastError;
}

} // namespace engine::store
