#include "content/DataFiles.h"

#include <cstdlib>
#include <fstream>

namespace brindor::content {

Loaded<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    Loaded<nlohmann::json> r;
    std::ifstream in(file);
    if (!in) {
        r.error = file.string() + ": the file could not be opened.";
        return r;
    }
    try {
        r.value = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        r.error = file.string() + ": not valid JSON (" + e.what() + ").";
    }
    return r;
}

Loaded<std::vector<int>> LoadScoreTable(const std::filesystem::path& file) {
    Loaded<std::vector<int>> r;
    auto json = ReadJson(file);
    if (!json.ok()) {
        r.error = json.error;
        return r;
    }
    const std::string where = file.string() + ": ";
    if (!json.value.is_object() || !json.value.contains("Score")) {
        r.error = where + "the top-level object has no \"Score\" field.";
        return r;
    }
    const auto& score = json.value["Score"];
    if (!score.is_array()) {
        r.error = where + "\"Score\" must be an array of 50 rewards.";
        return r;
    }
    if (score.size() < 50) {
        r.error = where + "\"Score\" has " + std::to_string(score.size()) +
                  " entries; every one of the 50 missions needs a reward.";
        return r;
    }
    for (std::size_t i = 0; i < score.size(); ++i) {
        const auto& v = score[i];
        const bool whole = v.is_number_integer() || v.is_number_unsigned();
        if (!whole || v.get<long long>() < 0 || v.get<long long>() > 100'000'000) {
            r.error = where + "\"Score\"[" + std::to_string(i) + "] (mission " +
                      std::to_string(i + 1) +
                      ") must be a whole number of coins from 0 to "
                      "100,000,000, not " +
                      v.dump() + ".";
            r.value.clear();
            return r;
        }
        r.value.push_back(v.get<int>());
    }
    return r;
}

} // namespace brindor::content
