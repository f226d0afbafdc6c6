#pragma once

#include "platform/store/StoredValue.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::store {

// The progress store's file: an SQLite database in WAL mode with one table of typed values.
// Statements are prepared once at open and reused; keys and values are always bound parameters.
class ProgressFile {
public:
    struct OpenResult {
        std::unique_ptr<ProgressFile> file; // null: the store must run from memory
        std::vector<StoredRow> rows;      // every value read (also when only reading was possible)
        std::filesystem::path setAsideAs; // where a bad file was moved, if one was
        std::string setAsideReason;       // why it was bad
        std::string unwritableReason;     // why `file` is null
        std::vector<std::string> unreadKeys; // values that could not be read, read as absent
        std::filesystem::path copiedAs;      // a copy of the file as found, when some were
        bool latestUnread = false; // only `file` was read, not the newer frames in its log
    };

    // Opens or creates `path` (and its folder). A bad file (not a database, corrupt, unreadable,
    // not a regular file) is set aside and a fresh one made. A key `declared` names is read as
    // that kind whatever kind its row names, when its value converts without loss.
    static OpenResult Open(const std::filesystem::path& path, const DeclaredKinds& declared = {});

    enum class WriteResult {
        Written,
        Busy,    // another connection holds the write lock; nothing was written, try again later
        Refused, // the disk or the system refused (full, a write error, the file moved away);
                 // nothing was written, and the file may be opened afresh to try again later
        Failed   // the file itself cannot be written (damaged, not the game's); nothing was
                 // written, and closing leaves it as found so it can be set aside
    };
    // Writes `changes` in one transaction, synced in full when `fullSync` (survives power loss),
    // else with the WAL's normal sync (survives a crash of the program).
    WriteResult Write(std::span<const StoredChange> changes, bool fullSync);
    const std::string& lastError() const;

    ~ProgressFile();
    ProgressFile(const ProgressFile&) = delete;
    ProgressFile& operator=(const ProgressFile&) = delete;

    struct Connection; // the SQLite connection and its statements, defined with the code

private:
    explicit ProgressFile(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

} // namespace engine::store
