#pragma once

#include <filesystem>
#include <optional>

namespace brindor::app {

// Where saved progress lives: the --data-dir folder if given, else $XDG_DATA_HOME/brindor,
// else ~/.local/share/brindor. Returns nothing when no home folder can be found.
std::optional<std::filesystem::path>
ResolveDataDir(const std::optional<std::filesystem::path>& given);

} // namespace brindor::app
