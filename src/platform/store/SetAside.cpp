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
                       const char* mark = ".corrupt-") {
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

} // namespace

fs::path SetAside(const fs::path& file, std::error_code& ec) {
    static constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};
    const fs::path aside = FreeAsideName(file, kCompanions);
    fs::rename(file, aside, ec);
    if (ec)
        return {};
    // A journal left next to a fresh database would be replayed into it, so every companion
    // must move too.
    for (const char* companion : kCompanions) {
        const fs::path from = WithSuffix(file, companion);
        if (!Exists(from))
            continue;
        fs::rename(from, WithSuffix(aside, companion), ec);
        if (ec)
            return {};
    }
    return aside;
}

fs::path CopyAside(const fs::path& file, std::error_code& ec) {
    static constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};
    const fs::path copy = FreeAsideName(file, kCompanions, ".unread-");
    fs::copy_file(file, copy, ec);
    if (ec)
        return {};
    for (const char* companion : kCompanions) {
        const fs::path from = WithSuffix(file, companion);
        if (!Exists(from))
            continue;
        fs::copy_file(from, WithSuffix(copy, companion), ec);
        if (ec)
            return {};
    }
    return copy;
}

} // namespace engine::store
