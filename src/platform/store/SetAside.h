#pragma once

#include <filesystem>
#include <system_error>

namespace engine::store {

// Moves a bad `file` out of the way without deleting it: it is renamed to
// "<file>.corrupt-YYYYMMDD-HHMMSS" (local time; "-2", "-3", ... appended if that name is taken),
// and its "-wal", "-shm" and "-journal" companions follow it under the same new name, so the set
// can still be opened with the sqlite3 shell. Returns the new name, or an empty path with `ec` set
// if the main file or a companion could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file, std::error_code& ec);

// Copies `file` and its companions beside it under a new name ("<file>.unread-<time>") and
// leaves them in place; returns the copy's path, or empty with `ec` set.
std::filesystem::path CopyAside(const std::filesystem::path& file, std::error_code& ec);

} // namespace engine::store
