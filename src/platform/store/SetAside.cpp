#include "platform/store/SetAside.h"

#include <array>
#include <ctime>
#include <string>

namespace engine::store {

namespace fs = std::filesystem;

namespace {

std::string LocalTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Looks at the link itself rather than its target, so a dangling symlink also counts as a taken
// name.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// A name not used yet by the file or any of its companions.
fs::path FreeAsideName(const fs::path& file, const std::array<const char*, 3>& companions,
                       const char* mark) {
    const fs::path base = WithSuffix(file, mark + LocalTimestamp());
    for (int n = 1;; ++n) {
        std::string suffix = n == 1 ? std::string() : std::to_string(n);
        if (!suffix.empty())
            suffix.insert(suffix.begin(), '-');
        fs::path candidate = WithSuffix(base, suffix);
        bool taken = Exists(candidate);
        for (const char* companion : companions)
            taken = taken || Exists(WithSuffix(candidate, companion));
        if (!taken)
            return candidate;
    }
}

// The files SQLite may keep beside a database. A journal left next to a fresh database would
// be replayed into it, so each goes wherever the database goes.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

// Moves or copies `file` and its companions to a free name made with `tag`; empty on failure.
template <class Transfer>
fs::path PutAside(const fs::path& file, const char* tag, Transfer transfer, std::error_code& ec) {
    const fs::path aside = FreeAsideName(file, kCompanions, tag);
    transfer(file, aside, ec);
    if (ec)
        return {};
    for (const char* companion : kCompanions) {
        const fs::path from = WithSuffix(file, companion);
        if (!Exists(from))
            continue;
        transfer(from, WithSuffix(aside, companion), ec);
        if (ec)
            return {};
    }
    return aside;
}

} // namespace

fs::path SetAside(const fs::path& file, std::error_code& ec) {
    return PutAside(
        file, ".corrupt-",
        [](const fs::path& from, const fs::path& to, std::error_code& e) {
            fs::rename(from, to, e);
        },
        ec);
}

fs::path CopyAside(const fs::path& file, std::error_code& ec) {
    return PutAside(
        file, ".unread-",
        [](const fs::path& from, const fs::path& to, std::error_code& e) {
            fs::copy_file(from, to, e);
        },
        ec);
}

} // namespace engine::store
