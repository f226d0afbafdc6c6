#pragma once

#include "platform/store/StoredValue.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's persistent key-value store: int, float and string values under case-sensitive keys.
//
// Every value lives in memory; reads never touch the disk and every write is visible to the next
// read at once. The game loop calls CommitFrame() once per frame, which writes the keys changed in
// that frame to an SQLite file in one transaction. A read with another kind than the key was last
// written with returns the default, as if the key were absent; a write with another kind replaces
// the value.
//
// Nothing here throws or aborts: a file that cannot be read is set aside and a fresh store is
// started; a file that stops taking writes for a fault of its own is set aside and a new one is
// written from memory; when the disk refuses a write (full), what changed is kept and tried again
// at a slow rate; and a store that cannot be written keeps working from memory. Each time a
// one-sentence notice for the player is queued (TakeNotices) and a log line goes to stderr.
//
// Main (game-loop) thread only.
class ProgressStore {
public:
    // A store that lives in memory only (for tests of other subsystems, or no data folder).
    ProgressStore();
    // A store saved in `file` (the game passes <data dir>/progress.db). Missing folders are made.
    // A key `declared` names is read from the file as that kind whatever kind it was stored
    // with, when its value converts without loss (5000.0 for an int); a value that does not is
    // reset like any value that cannot be read, with a copy of the file kept and one notice.
    explicit ProgressStore(const std::filesystem::path& file, store::DeclaredKinds declared = {});
    // Commits what the last frame left pending.
    ~ProgressStore();

    // The notices the store queues, in the player's words.
    static constexpr std::string_view kSetAsideNotice =
        "Your saved progress could not be read, so it was set aside and a fresh start was made.";
    static constexpr std::string_view kValuesResetNotice =
        "Some of your saved progress could not be read and was reset; a copy of the old file "
        "was kept.";
    static constexpr std::string_view kOlderProgressNotice =
        "The latest of your saved progress could not be read, so an older save is shown.";
    static constexpr std::string_view kSavingAgainNotice = "Your progress is being saved again.";
    static constexpr std::string_view kReplacedNotice =
        "Your saved progress could not be written, so the old file was set aside and your "
        "progress was saved in a new one.";
    // While the disk is full, saving is tried again once every this many frames (5 seconds at
    // 30 frames a second); what changes meanwhile is kept in memory and written then.
    static constexpr int kRetryFrames = 150;
    static constexpr std::string_view kNotSavedNotice =
        "Your progress cannot be saved on this device right now, so anything you do from here on "
        "will be lost when the game closes.";

    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;
    std::string GetString(std::string_view key, std::string def = "") const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes the keys changed since the last call in one transaction; does nothing if none changed.
    // A frame that changed a durable key (see below) is synced in full, so it also survives a power
    // cut; other frames survive a crash of the game but may be lost with power.
    void CommitFrame();

    // Decides which keys are durable (cash, ownership, completion and so on). None by default.
    void SetDurableKeyPredicate(std::function<bool(std::string_view key)> isDurable);

    // Commits pending writes and closes the file; the store keeps serving values from memory.
    void Close();

    // Player-facing sentences queued since the last call (the game shows them as toasts).
    std::vector<std::string> TakeNotices();

    // True while writes reach the file; false for a memory-only store, while a refused write
    // waits to be tried again, and after saving stopped.
    bool persistent() const;
    // The file given at construction (empty for a memory-only store).
    const std::filesystem::path& filePath() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
