/*
 * Fills in an ad request: each setter changes one field and returns the same request, so calls can
 * be chained.
 */
#include "platform/ads/AdRequest.h"

#include <algorithm>

namespace engine::ads {

AdRequest& AdRequest::AddTestDevice(std::string_view device) {
    testDevices.emplace_back(device);
    return *this;
}

AdRequest& AdRequest::AddKeyword(std::string_view keyword) {
    keywords.emplace_back(keyword);
    return *this;
}

AdRequest& AdRequest::SetGender(Gender g) {
    gender = g;
    return *this;
}

AdRequest& AdRequest::SetBirthday(int year, int month, int day) {
    birthday = Birthday{year, month, day};
    return *this;
}

AdRequest& AdRequest::TagForChildDirectedTreatment(bool tagged) {
    // Stores false as well as true; either one differs from leaving it unset.
    childDirectedTreatment = tagged;
    return *this;
}

AdRequest& AdRequest::AddExtra(std::string_view key, std::string_view value) {
    // A repeated key replaces the earlier value, whereas keywords and test devices pile up.
    extras[std::string(key)] = std::string(value);
    return *this;
}

bool AdRequest::IsTestDevice(std::string_view device) const {
    return std::find(testDevices.begin(), testDevices.end(), device) != testDevices.end();
}

} // namespace engine::ads
