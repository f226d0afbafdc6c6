/*
 * Gathers the game's data files into one GameData and holds the installed copy for the whole
 * process. LoadGameData stops at the first failing table and reads the courses last. Data()
 * returns what InstallGameData stored, or fills the same slot itself on first use.
 */
#include "content/GameData.h"

#include "content/world/RoadNetwork.h"
#include "content/world/World.h"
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
    auto tips = LoadTips(dir / "tips.json");
    if (!tips.ok()) {
        r.error = tips.error;
        return r;
    }
    r.value.tips = std::move(tips.value);
    std::error_code ec;
    // With the error code, a failed check gives false instead of throwing. Without the folder the
    // list stays empty, and CourseOf gives its default entry for each mission.
    if (std::filesystem::is_directory(dir / "courses", ec)) {
        // Courses are placed on the roads: their places are checked against the world.
        const world::WorldData& worldData = world::GameWorldData();
        const world::RoadNetwork roads(worldData);
        r.value.courses = LoadCourses(dir, {worldData, roads});
    }
    return r;
}

const CourseEntry& CourseOf(const GameData& data, int mission) {
    static const CourseEntry none;
    // Mission 1 is index 0. For mission 0 the index wraps to a huge number, but the range test
    // below refuses it before any access.
    const auto i = std::size_t(mission - 1);
    return mission >= 1 && i < data.courses.size() ? data.courses[i] : none;
}

void InstallGameData(GameData data) {
    // Replaces the contents behind references handed out earlier, so install before anything keeps
    // one.
    Installed() = std::move(data);
}

const GameData& Data() {
    if (!Installed()) {
        auto loaded = LoadGameData(DataDir());
        if (!loaded.ok()) {
            engine::Log::Error(loaded.error);
        }
        // Stored even after a failure, so the load is tried and logged only once.
        Installed() = std::move(loaded.value);
    }
    return *Installed();
}

} // namespace brindor::content
