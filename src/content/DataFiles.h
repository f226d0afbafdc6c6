#pragma once

#include "content/world/DataFolder.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brindor::content {

// What loading a data file gave: the value, or one sentence naming the file, the object and
// the field that are wrong.
template <class T> struct Loaded {
    T value{};
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads a whole JSON file, or says in one sentence why it could not.
Loaded<nlohmann::json> ReadJson(const std::filesystem::path& file);

// The cash reward of each mission (index = mission - 1) from score.json: an object with a
// "Score" array of at least 50 whole numbers, 0 or more.
Loaded<std::vector<int>> LoadScoreTable(const std::filesystem::path& file);

// The tip lines of the splash and of the loading screen into a mission, from tips.json: an
// object with a "SplashTips" array of at least 7 texts and a "LoadingTips" array of at least 6.
struct TipTexts {
    std::vector<std::string> splash;
    std::vector<std::string> loading;
};
inline constexpr std::size_t kSplashTipCount = 7;
inline constexpr std::size_t kLoadingTipCount = 6;
Loaded<TipTexts> LoadTips(const std::filesystem::path& file);

} // namespace brindor::content
