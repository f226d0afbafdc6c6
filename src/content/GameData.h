#pragma once

#include "content/CourseData.h"
#include "content/DataFiles.h"
#include "content/menu/MenuData.h"

#include <filesystem>
#include <vector>

namespace brindor::content {

// The game's data files, loaded and checked once when the game starts; the scene builders
// read them from here.
struct GameData {
    std::vector<int> score;       // cash reward per mission, index = mission - 1
    std::vector<BusRecord> buses; // the six garage buses
    std::array<LevelSelectionRow, 50> levelSelection{}; // index = mission - 1
    // Each mission's course (index = mission - 1): missing, loaded, or bad with its sentence.
    // A bad course file does not stop the game; only its mission refuses to start.
    std::vector<CourseEntry> courses;
    TipTexts tips; // the splash's and the loading screen's tip lines
};

// Mission n's course entry (Missing for numbers outside 1-50).
const CourseEntry& CourseOf(const GameData& data, int mission);

// Loads every data file of `dir`. A bad file fails the whole load with its sentence.
Loaded<GameData> LoadGameData(const std::filesystem::path& dir);

// Installs the data the game loaded at start-up.
void InstallGameData(GameData data);
// The installed data. Without any (tools, tests), the data of DataDir() is loaded on first
// use; if that fails, the failure is logged and the data reads as empty.
const GameData& Data();

} // namespace brindor::content
