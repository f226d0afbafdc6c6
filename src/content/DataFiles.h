#pragma once

#include "content/world/DataFolder.h"

#include <cstdint>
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

// The largest data file read (world, courses, tables); anything larger is refused unread.
inline constexpr std::uintmax_t kMaxDataFileBytes = 8 * 1024 * 1024;

// Reads a data file's text: a regular file of at most kMaxDataFileBytes, or one sentence why
// not (missing, a folder, a pipe, too large).
Loaded<std::string> ReadDataText(const std::filesystem::path& file);
// Parses JSON text, or says in one sentence naming the file why it is not valid.
Loaded<nlohmann::json> ParseJson(const std::string& text, const std::filesystem::path& file);
// Reads and parses a whole JSON file, or says in one sentence why it could not.
Loaded<nlohmann::json> ReadJson(const std::filesystem::path& file);

// The cash reward of each mission (index = mission - 1) from score.json: an object with a
// "Score" array of at least 50 whole numbers from 0 to 1,000,000.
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
