#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a whole regular file of at most `maxBytes`. Anything else is refused at once with a
// sentence naming the file in `error`: a missing or unreadable file, a folder, a FIFO or a
// device (which would block or never end), or a file over the limit.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, std::string& error);

// Whether `file` could be read by ReadRegularFile (a regular file we may read), with the same
// sentence when not; reads nothing.
bool CheckReadableRegularFile(const std::filesystem::path& file, std::string& error);

// Whether a file can be made or replaced at `file` (its folder exists and is writable, and the
// path is not a folder or a special file), with a sentence naming the file when not. Writes
// nothing.
bool CheckWritablePath(const std::filesystem::path& file, std::string& error);

// "12 MB", "640 KB", "900 bytes": a size for a sentence.
std::string SizeInWords(std::uintmax_t bytes);

} // namespace engine
