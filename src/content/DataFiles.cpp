/*
 * Reads data files and turns them into checked values. ReadJson joins the two lower steps, reading
 * the text and parsing it, and the table loaders then check the shape and every entry before
 * copying it. Problems found in a file travel in Loaded::error, and the first one ends the load.
 * An empty error is the sign of success, so callers test ok() before using the value.
 */
#include "content/DataFiles.h"

#include "content/world/JsonFields.h"
#include "platform/files/RegularFile.h"

#include <cstdlib>

namespace brindor::content {

Loaded<nlohmann::json> ParseJson(const std::string& text, const std::filesystem::path& file) {
    Loaded<nlohmann::json> r;
    try {
        // If parsing throws, the assignment never happens and the value stays the null JSON it
        // started as.
        r.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Bad syntax, and also numbers too big for any type (1e400).
        r.error = file.string() + ": not valid JSON (" + world::JsonParseProblem(e, text) + ").";
    }
    return r;
}

Loaded<std::string> ReadDataText(const std::filesystem::path& file) {
    Loaded<std::string> r;
    std::string error;
    if (auto text = engine::ReadRegularFile(file, kMaxDataFileBytes, error)) {
        r.value = std::move(*text);
    } else {
        r.error = error;
    }
    return r;
}

Loaded<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    Loaded<std::string> text = ReadDataText(file);
    if (!text.ok()) {
        // The text and the JSON results are different Loaded types, so only the error can be
        // carried over.
        Loaded<nlohmann::json> r;
        r.error = text.error;
        return r;
    }
    return ParseJson(text.value, file);
}

// A mission's reward: far above any the game pays (thousands), and low enough that no
// number of wins can come near the end of the cash balance's range in play.
constexpr long long kMaxReward = 1'000'000;

Loaded<std::vector<int>> LoadScoreTable(const std::filesystem::path& file) {
    Loaded<std::vector<int>> r;
    auto json = ReadJson(file);
    if (!json.ok()) {
        r.error = json.error;
        return r;
    }
    const std::string where = file.string() + ": ";
    // The object test must come first, because looking up a key with [] on an array or a number
    // throws.
    if (!json.value.is_object() || !json.value.contains("Score")) {
        r.error = where + "the top-level object has no \"Score\" field.";
        return r;
    }
    const auto& score = json.value["Score"];
    if (!score.is_array()) {
        r.error = where + "\"Score\" must be an array of 50 rewards.";
        return r;
    }
    // Fifty is a minimum: a longer array is accepted, and its extra entries are checked and kept
    // as well.
    if (score.size() < 50) {
        r.error = where + "\"Score\" has " + std::to_string(score.size()) +
                  " entries; every one of the 50 missions needs a reward.";
        return r;
    }
    for (std::size_t i = 0; i < score.size(); ++i) {
        const auto& v = score[i];
        // JSON numbers written with a fraction are stored as floating point, so 500 passes but
        // 500.0 is refused.
        const bool whole = v.is_number_integer() || v.is_number_unsigned();
        // The type is tested first because get throws on a text. An unsigned value too big for
        // long long turns negative in the conversion, so 18446744073709551615 becomes -1 and is
        // refused as well.
        if (!whole || v.get<long long>() < 0 || v.get<long long>() > kMaxReward) {
            r.error = where + "\"Score\"[" + std::to_string(i) + "] (mission " +
                      std::to_string(i + 1) +
                      ") must be a whole number of coins from 0 to "
                      "1,000,000, not " +
                      v.dump() + ".";
            // Drops the rewards already copied, so a failed load never carries part of a table.
            r.value.clear();
            return r;
        }
        r.value.push_back(v.get<int>());
    }
    return r;
}

namespace {
// A named array of at least `least` non-empty texts.
std::string ReadTexts(const nlohmann::json& json, const std::string& where, const char* field,
                      std::size_t least, std::vector<std::string>& out) {
    // The result is the sentence for the first problem, or empty on success. The key must be known
    // to exist before [] is used, since on a const object a missing key is undefined behaviour.
    if (!json.contains(field) || !json[field].is_array()) {
        return where + "\"" + field + "\" must be an array of at least " + std::to_string(least) +
               " tips.";
    }
    const auto& list = json[field];
    if (list.size() < least) {
        return where + "\"" + field + "\" has " + std::to_string(list.size()) + " tips; " +
               std::to_string(least) + " are shown, so it needs at least that many.";
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get<std::string>().empty()) {
            return where + "\"" + field + "\"[" + std::to_string(i) +
                   "] must be a text that is not empty, not " + list[i].dump() + ".";
        }
        // Texts before a bad entry are already in the list when the function returns its error;
        // LoadTips clears them.
        out.push_back(list[i].get<std::string>());
    }
    return {};
}
} // namespace

Loaded<TipTexts> LoadTips(const std::filesystem::path& file) {
    Loaded<TipTexts> r;
    auto json = ReadJson(file);
    if (!json.ok()) {
        r.error = json.error;
        return r;
    }
    const std::string where = file.string() + ": ";
    if (!json.value.is_object()) {
        r.error =
            where + "the top level must be an object with \"SplashTips\" and \"LoadingTips\".";
        return r;
    }
    r.error = ReadTexts(json.value, where, "SplashTips", kSplashTipCount, r.value.splash);
    if (r.error.empty()) {
        r.error = ReadTexts(json.value, where, "LoadingTips", kLoadingTipCount, r.value.loading);
    }
    if (!r.error.empty()) {
        // Resets both lists, so a fault in the loading tips also discards splash tips that were
        // read without trouble.
        r.value = {};
    }
    return r;
}

} // namespace brindor::content
