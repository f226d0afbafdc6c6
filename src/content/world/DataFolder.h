#pragma once

#include <filesystem>
#include <string_view>

namespace brindor::content {

// The folder of the game's data files (world, courses, rewards, tips), the first of:
// $BRINDOR_DATA_DIR when set; data/ beside the running program, or share/brindor/data
// beside its bin/ folder (an installed game); else the data/ folder of the source tree the
// game was built from (a development build).
std::filesystem::path DataDir();

// The same choice from given places: `fromEnvironment` when it is not empty, else the first
// of `programFolder`/data and `programFolder`/../share/brindor/data that is a folder, else
// `sourceTree`.
std::filesystem::path ChooseDataDir(std::string_view fromEnvironment,
                                    const std::filesystem::path& programFolder,
                                    const std::filesystem::path& sourceTree);

} // namespace brindor::content
