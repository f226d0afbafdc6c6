/*
 * Picks the folder from the first source that yields one and just builds the path: nothing is
 * created or checked on disk here.
 */
#include "app/DataDir.h"

#include <cstdlib>

namespace brindor::app {

std::optional<std::filesystem::path>
ResolveDataDir(const std::optional<std::filesystem::path>& given) {
    if (given) {
        return *given;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') { // relative values are to be ignored
        return std::filesystem::path(xdg) / "brindor";
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset.
    if (home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "brindor";
    }
    return std::nullopt;
}

} // namespace brindor::app
