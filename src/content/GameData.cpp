#include "content/GameData.h"

#include "platform/log/Log.h"

#include <optional>

namespace brindor::content {

namespace {
std::optional<GameData>& Installed() {
    static std::optional<GameData> data;
    return data;
}
} // namespace

Loaded<GameData> LoadGameData(const std::filesystem::path& dir) {
    Loaded<GameData> r;
    auto score = LoadScoreTable(dir / "score.json");
    if (!score.ok()) {
        r.error = score.error;
        return r;
    }
    r.value.score = std::move(score.value);
    auto buses = LoadBusRecords(dir / "buses.json");
    if (!buses.ok()) {
        r.error = buses.error;
        return r;
    }
    r.value.buses = std::move(buses.value);
    auto levels = LoadLevelSelection(dir / "level_selection.json");
    if (!levels.ok()) {
        r.error = levels.error;
        return r;
    }
    r.value.levelSelection = levels.value;
    return r;
}

void InstallGameData(GameData data) {
    Installed() = std::move(data);
}

const GameData& Data() {
    if (!Installed()) {
        auto loaded = LoadGameData(DataDir());
        if (!loaded.ok()) {
            engine::Log::Error(loaded.error);
        }
        Installed() = std::move(loaded.value);
    }
    return *Installed();
}

} // namespace brindor::content
