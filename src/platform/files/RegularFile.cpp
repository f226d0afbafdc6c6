/*
 * Reads whole regular files into memory up to a size limit, and checks ahead of time whether a
 * path can be read or written. Reading and the readability check share one opening step, which
 * refuses folders, pipes, devices and sockets; the writability check only asks about the path and
 * opens nothing. Failures are reported through the return value, with a full sentence for the user
 * left in `error`, which is untouched on success.
 */
#include "platform/files/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// The phrases carry no full stop or capital, because callers set them after a colon and add the
// stop themselves.
std::string Why(int err) {
    switch (err) {
    case ENOENT:
        return "there is no such file";
    case EACCES:
    case EPERM:
        return "it may not be read";
    case ENAMETOOLONG:
        return "its path is too long";
    case ENOTDIR:
        return "a part of its path is not a folder";
    default:
        return std::strerror(err);
    }
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// Closes the descriptor on every way out of a scope. 0 is a valid descriptor, so -1 marks none.
// Hand it on by reference: a copy would close the same descriptor twice.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

// Opens without blocking (a FIFO with no writer would wait for ever) and checks the kind.
bool OpenRegular(const std::filesystem::path& file, Fd& out, struct stat& st, std::string& error) {
    out.fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (out.fd < 0) {
        error = file.string() + " could not be opened: " + Why(errno) + ".";
        return false;
    }
    // Asks about the open descriptor, not the path, so the kind and size belong to the very file
    // that will be read even if the path is replaced meanwhile.
    if (fstat(out.fd, &st) != 0) {
        error = file.string() + " could not be read: " + Why(errno) + ".";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = file.string() + " is " + KindOf(st.st_mode) + ", not a file that can be read.";
        return false;
    }
    return true;
}

} // namespace

// Uses a larger unit only when it divides evenly, so the number is exact: 2097152 gives "2 MB",
// 1536 stays "1536 bytes".
std::string SizeInWords(std::uintmax_t bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) {
        return std::to_string(bytes / (1024 * 1024)) + " MB";
    }
    if (bytes >= 1024 && bytes % 1024 == 0) {
        return std::to_string(bytes / 1024) + " KB";
    }
    return std::to_string(bytes) + " bytes";
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, std::string& error) {
    Fd fd;
    struct stat st {};
    if (!OpenRegular(file, fd, st, error)) {
        return std::nullopt;
    }
    const auto tooBig = [&] {
        error = file.string() + " is larger than " + SizeInWords(maxBytes) +
                ", more than such a file can hold; it was not read.";
        return std::nullopt;
    };
    // Refuses by the stated size before any memory is set aside for the text.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        return tooBig();
    }
    std::string text;
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    char extra[4096];
    for (;;) {
        // Read into the text until its stated size, then check that nothing more follows
        // (a file that grows while read is cut at the limit, never read for ever).
        char* into = have < text.size() ? text.data() + have : extra;
        // Once the text is full, reads go to `extra`: a 10-byte file takes one read of 10, then
        // one that returns 0 and ends the loop.
        const std::size_t room = have < text.size() ? text.size() - have : sizeof extra;
        const ssize_t n = read(fd.fd, into, room);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = file.string() + " could not be read: " + Why(errno) + ".";
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        if (into == extra) {
            // With a limit of 100 and 90 bytes held, 15 more make 105, so the whole read is
            // refused and no partial text is returned.
            if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
                return tooBig();
            }
            text.append(extra, static_cast<std::size_t>(n));
        }
        have += static_cast<std::size_t>(n);
    }
    // A file that shrank while being read leaves unused zero bytes at the end; they are cut off.
    text.resize(std::min(have, text.size()));
    return text;
}

bool CheckReadableRegularFile(const std::filesystem::path& file, std::string& error) {
    Fd fd;
    struct stat st {};
    return OpenRegular(file, fd, st, error);
}

// Creates nothing, and the answer holds only for this moment, so the later write must still handle
// failure.
bool CheckWritablePath(const std::filesystem::path& file, std::string& error) {
    struct stat st {};
    if (stat(file.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            error =
                file.string() + " is " + KindOf(st.st_mode) + ", so nothing can be written there.";
            return false;
        }
        if (access(file.c_str(), W_OK) != 0) {
            error = file.string() + " cannot be written: " + Why(errno) + ".";
            return false;
        }
        return true;
    }
    // Only a missing file goes on to the folder check, since it could still be created.
    if (errno != ENOENT) {
        error = file.string() + " cannot be written: " + Why(errno) + ".";
        return false;
    }
    std::filesystem::path folder = file.parent_path();
    // A bare name such as "notes.txt" has no parent part and means the current folder.
    if (folder.empty()) {
        folder = ".";
    }
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = file.string() + " cannot be written: its folder " + folder.string() +
                " does not exist.";
        return false;
    }
    if (access(folder.c_str(), W_OK) != 0) {
        error = file.string() + " cannot be written: its folder " + folder.string() +
                " may not be written to.";
        return false;
    }
    return true;
}

} // namespace engine
