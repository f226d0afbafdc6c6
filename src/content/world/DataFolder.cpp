/*
 * Finds the data folder by trying places in order. DataDir gathers the environment value, the
 * running program's folder and the compiled-in source path, and ChooseDataDir picks among them, so
 * the choice can be made from given places too.
 */
#include "content/world/DataFolder.h"

#include <cstdlib>
#include <system_error>

#ifndef BRINDOR_SOURCE_DATA
#define BRINDOR_SOURCE_DATA "data"
#endif

namespace brindor::content {

namespace {

// The folder of the running program, or an empty path when the system does not say.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    // The error_code overload reports failure instead of throwing; the empty path then makes
    // ChooseDataDir skip the installed places.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

} // namespace

std::filesystem::path ChooseDataDir(std::string_view fromEnvironment,
                                    const std::filesystem::path& programFolder,
                                    const std::filesystem::path& sourceTree) {
    if (!fromEnvironment.empty()) {
        return std::filesystem::path(fromEnvironment);
    }
    if (!programFolder.empty()) {
        // From /opt/game/bin this tries /opt/game/bin/data, then /opt/game/share/brindor/data.
        for (const std::filesystem::path& beside :
             {programFolder / "data", programFolder.parent_path() / "share/brindor/data"}) {
            std::error_code error;
            if (std::filesystem::is_directory(beside, error)) {
                return beside;
            }
        }
    }
    return sourceTree;
}

std::filesystem::path DataDir() {
    const char* env = std::getenv("BRINDOR_DATA_DIR");
    // getenv gives null for an unset variable, which a string_view must not be built from.
    return ChooseDataDir(env ? env : "", ProgramFolder(), BRINDOR_SOURCE_DATA);
}

} // namespace brindor::content
