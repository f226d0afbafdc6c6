#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ads {

enum class Gender { Unknown, Male, Female };

struct Birthday {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const Birthday&) const = default;
};

// The targeting that goes with one ad load. Built fresh for every load; the setters chain.
struct AdRequest {
    // The test-device name that stands for any simulator or desktop build.
    static constexpr std::string_view kTestDeviceSimulator = "SIMULATOR";

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::optional<Birthday> birthday;
    std::optional<bool> childDirectedTreatment; // unset: not stated either way
    std::map<std::string, std::string> extras;

    AdRequest& AddTestDevice(std::string_view device);
    AdRequest& AddKeyword(std::string_view keyword);
    AdRequest& SetGender(Gender g);
    AdRequest& SetBirthday(int year, int month, int day);
    AdRequest& TagForChildDirectedTreatment(bool tagged);
    AdRequest& AddExtra(std::string_view key, std::string_view value);

    bool IsTestDevice(std::string_view device) const;
};

} // namespace engine::ads
