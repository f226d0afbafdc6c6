#include "platform/store/ProgressStore.h"

#include "platform/log/Log.h"
#include "platform/store/ProgressFile.h"
#include "platform/store/SetAside.h"
#include "platform/store/StoredValue.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace engine {

using store::ProgressFile;
using store::StoredChange;
using store::StoredValue;

namespace {

void Warn(const std::string& line) {
    engine::Log::Warning("store: " + line);
}

// Together with std::equal_to<> this allows lookups by string_view, so reading or rewriting a key
// builds no temporary std::string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

struct Slot {
    StoredValue value;
    bool dirty = false; // listed in State::dirty, to be written by the next commit
};

bool SameValue(const StoredValue& held, int v) {
    const int* i = std::get_if<int>(&held);
    return i && *i == v;
}
// Compared with ==, a NaN would differ from itself and be queued again on each rewrite.
bool SameValue(const StoredValue& held, float v) {
    // Bitwise, so that 0.0 replaces -0.0 and a NaN payload is kept as written.
    const float* f = std::get_if<float>(&held);
    return f && std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(v);
}
bool SameValue(const StoredValue& held, std::string_view v) {
    const std::string* s = std::get_if<std::string>(&held);
    return s && *s == v;
}

void Assign(StoredValue& held, int v) {
    held = v;
}
void Assign(StoredValue& held, float v) {
    held = v;
}
void Assign(StoredValue& held, std::string_view v) {
    if (std::string* s = std::get_if<std::string>(&held))
        s->assign(v); // reuses the buffer of a string written every frame
    else
        held.emplace<std::string>(v);
}

} // namespace

struct ProgressStore::State {
    std::filesystem::path path;
    std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>> values;
    // Map nodes never move or go away, so these stay valid until the commit.
    std::vector<StoredChange> dirty;
    std::unique_ptr<ProgressFile> file;
    std::function<bool(std::string_view)> isDurable;
    store::DeclaredKinds declared;
    std::vector<std::string> notices;
    bool notSavedNoticeGiven = false;
    bool waitingForDisk = false; // the disk refused the last write; what changed is kept
    int framesWaited = 0;

    // Returns null both for an absent key and for one held as another kind, which is how the
    // getters fall back to their default.
    template <class T> const T* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second.value);
    }

    template <class T> void Set(std::string_view key, T v) {
        auto it = values.find(key);
        if (it == values.end()) {
            it = values.emplace(std::string(key), Slot{StoredValue(std::in_place_type<int>, 0)})
                     .first;
            Assign(it->second.value, v);
        } else if (SameValue(it->second.value, v)) {
            return; // many keys are rewritten every frame with the same value
        } else {
            Assign(it->second.value, v);
        }
        if ((file || waitingForDisk) && !it->second.dirty) {
            it->second.dirty = true;
            dirty.push_back({it->first, &it->second.value});
        }
    }

    // One durable key is enough to sync the whole batch, which includes changes left over from
    // commits that found the file locked.
    bool FrameIsDurable() const {
        if (!isDurable)
            return false;
        for (const StoredChange& change : dirty) {
            try {
                if (isDurable(change.key))
                    return true;
            } catch (...) {
                return true; // when in doubt, sync in full
            }
        }
        return false;
    }

    void ClearDirty() {
        // The flags are reached through the listed keys, so they must be reset before the list is
        // emptied; a flag left set would keep later changes to that key from being queued. The
        // lookup cannot miss, since nothing erases from the map.
        for (const StoredChange& change : dirty)
            values.find(change.key)->second.dirty = false;
        dirty.clear();
    }

    // Lists every value to be written: a file opened afresh may not hold what is in memory
    // (it may be a new one), and memory is what the player has.
    void MarkAllDirty() {
        for (auto& [key, slot] : values) {
            if (!slot.dirty) {
                slot.dirty = true;
                dirty.push_back({key, &slot.value});
            }
        }
    }

    // Opens the file afresh for another try; false if it still cannot be opened for writing.
    bool Reopen() {
        ProgressFile::OpenResult opened = ProgressFile::Open(path, declared);
        if (!opened.file)
            return false;
        if (!opened.setAsideAs.empty())
            Warn(path.string() + " could not be read on opening it again (" +
                 opened.setAsideReason + "); moved to " + opened.setAsideAs.string() +
                 " and written afresh from memory");
        file = std::move(opened.file);
        MarkAllDirty();
        return true;
    }

    // Returns false if the frame stays pending because another connection holds the lock.
    // `now`: while waiting for the disk, try at once (closing) instead of at the rate.
    bool Commit(bool now = false) {
        if (waitingForDisk) {
            if (!now && ++framesWaited < kRetryFrames)
                return true;
            framesWaited = 0;
            // A connection whose write was refused may stay failed while it holds its lock: the
            // file is opened afresh for each try.
            if (!Reopen())
                return true;
        }
        if (!file || dirty.empty())
            return true;
        switch (file->Write(dirty, waitingForDisk || FrameIsDurable())) {
        case ProgressFile::WriteResult::Written:
            ClearDirty();
            if (waitingForDisk) {
                waitingForDisk = false;
                notSavedNoticeGiven = false;
                Notice(kSavingAgainNotice, "writing " + path.string() + " works again");
            }
            return true;
        case ProgressFile::WriteResult::Busy:
            return false;
        case ProgressFile::WriteResult::Refused:
            // The file is good: keep what changed (a frame is written whole or not at all) and
            // try again in a while.
            if (!waitingForDisk) {
                waitingForDisk = true;
                framesWaited = 0;
                TellNotSaved("writing " + path.string() + " failed: " + file->lastError() +
                             "; trying again every " + std::to_string(kRetryFrames) + " frames");
            }
            file.reset();
            return true;
        case ProgressFile::WriteResult::Failed:
            ReplaceFile("writing " + path.string() + " failed: " + file->lastError());
            return true;
        }
        return true;
    }

    // The file itself cannot be written: it is set aside as found and a new one is written with
    // everything in memory, so nothing the player has is lost.
    void ReplaceFile(const std::string& why) {
        file.reset(); // closed without folding its log in, so it is moved as found
        std::error_code ec;
        const std::filesystem::path aside = store::SetAside(path, ec);
        if (aside.empty()) {
            StopSaving(why + ", and it cannot be moved aside: " + ec.message());
            return;
        }
        ProgressFile::OpenResult opened = ProgressFile::Open(path, declared);
        if (opened.file) {
            file = std::move(opened.file);
            MarkAllDirty();
            const ProgressFile::WriteResult written = file->Write(dirty, true);
            if (written == ProgressFile::WriteResult::Written) {
                ClearDirty();
                waitingForDisk = false;
                notSavedNoticeGiven = false;
                Notice(kReplacedNotice, why + "; moved to " + aside.string() +
                                            " and a new file was written from memory");
                return;
            }
            if (written == ProgressFile::WriteResult::Refused) {
                // The new file is good; the disk is not, for now.
                waitingForDisk = true;
                framesWaited = 0;
                TellNotSaved(why + "; moved to " + aside.string() +
                             ", and writing the new file failed: " + file->lastError() +
                             "; trying again every " + std::to_string(kRetryFrames) + " frames");
                file.reset();
                return;
            }
            StopSaving(why + "; moved to " + aside.string() +
                       ", and the new file cannot be written either: " + file->lastError());
            return;
        }
        StopSaving(why + "; moved to " + aside.string() +
                   ", and a new file cannot be made: " + opened.unwritableReason);
    }

    // Queues a notice for the player and logs it with the details behind it.
    void Notice(std::string_view text, const std::string& detail) {
        notices.emplace_back(text);
        Warn(std::string(text) + " [" + detail + "]");
    }

    // Tells the player once (until saving works again) that progress is not being saved.
    void TellNotSaved(const std::string& why) {
        if (notSavedNoticeGiven) {
            Warn(why);
            return;
        }
        notSavedNoticeGiven = true;
        Notice(kNotSavedNotice, why);
    }

    void StopSaving(const std::string& why) {
        file.reset();
        waitingForDisk = false;
        ClearDirty();
        TellNotSaved(why + "; progress is kept in memory only");
    }
};

ProgressStore::ProgressStore() : state_(std::make_unique<State>()) {}

ProgressStore::ProgressStore(const std::filesystem::path& file, store::DeclaredKinds declared)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.path = file;
    s.declared = std::move(declared);
    ProgressFile::OpenResult opened = ProgressFile::Open(file, s.declared);
    if (!opened.setAsideAs.empty()) {
        s.Notice(kSetAsideNotice, file.string() + " could not be read (" + opened.setAsideReason +
                                      "); moved to " + opened.setAsideAs.string());
    }
    if (!opened.unreadKeys.empty()) {
        std::string keys;
        for (std::size_t i = 0; i < opened.unreadKeys.size() && i < 10; ++i)
            keys += (i ? ", " : "") + opened.unreadKeys[i].substr(0, 40);
        if (opened.unreadKeys.size() > 10)
            keys += " and " + std::to_string(opened.unreadKeys.size() - 10) + " more";
        s.Notice(kValuesResetNotice,
                 file.string() + ": the values of " + keys + " could not be read; " +
                     (opened.copiedAs.empty()
                          ? std::string("no copy could be made")
                          : "the file was copied to " + opened.copiedAs.string()));
    }
    if (opened.latestUnread)
        s.Notice(kOlderProgressNotice, file.string() + "-wal, which holds the latest progress, "
                                                       "could not be read");
    s.values.reserve(opened.rows.size());
    for (store::StoredRow& row : opened.rows)
        s.values.emplace(std::move(row.key), Slot{std::move(row.value)});
    s.file = std::move(opened.file);
    if (!s.file)
        s.StopSaving(file.string() + " cannot be written (" + opened.unwritableReason + ")");
}

ProgressStore::~ProgressStore() {
    Close();
}

int ProgressStore::GetInt(std::string_view key, int def) const {
    const int* v = state_->Find<int>(key);
    return v ? *v : def;
}

float ProgressStore::GetFloat(std::string_view key, float def) const {
    const float* v = state_->Find<float>(key);
    return v ? *v : def;
}

std::string ProgressStore::GetString(std::string_view key, std::string def) const {
    const std::string* v = state_->Find<std::string>(key);
    return v ? *v : def;
}

// Ignores the kind, so it can be true for a key whose GetInt returns the default.
bool ProgressStore::HasKey(std::string_view key) const {
    return state_->values.find(key) != state_->values.end();
}

void ProgressStore::SetInt(std::string_view key, int value) {
    state_->Set(key, value);
}

void ProgressStore::SetFloat(std::string_view key, float value) {
    state_->Set(key, value);
}

void ProgressStore::SetString(std::string_view key, std::string_view value) {
    state_->Set(key, value);
}

void ProgressStore::CommitFrame() {
    state_->Commit();
}

void ProgressStore::SetDurableKeyPredicate(std::function<bool(std::string_view)> isDurable) {
    state_->isDurable = std::move(isDurable);
}

void ProgressStore::Close() {
    State& s = *state_;
    if (s.waitingForDisk) {
        s.Commit(true); // one last try
        if (s.waitingForDisk) {
            Warn("the last changes to " + s.path.string() +
                 " were not saved: the disk still refused them");
            s.waitingForDisk = false;
            s.ClearDirty();
        }
    }
    if (!s.file)
        return;
    if (!s.Commit())
        Warn("the last changes to " + s.path.string() +
             " were not saved: the file stayed locked by another program");
    s.file.reset();
    s.ClearDirty();
}

std::vector<std::string> ProgressStore::TakeNotices() {
    std::vector<std::string> out;
    out.swap(state_->notices);
    return out;
}

bool ProgressStore::persistent() const {
    return state_->file != nullptr;
}

const std::filesystem::path& ProgressStore::filePath() const {
    return state_->path;
}

} // namespace engine
