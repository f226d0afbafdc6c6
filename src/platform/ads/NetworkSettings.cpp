/*
 * Builds the network settings by starting from the defaults and overriding them with environment
 * variables. The lookup is passed in, so values can come from somewhere other than the process.
 * Unset and empty variables both leave the defaults alone.
 */
#include "platform/ads/NetworkSettings.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace engine::ads {

namespace {

std::optional<double> Number(const char* name, const char* text, double low, double high) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // Text without a number and trailing characters are both rejected, so 0.3x fails. The range
    // test is negated so that nan, which strtod accepts, fails too.
    if (end == text || *end != '\0' || !(value >= low && value <= high)) {
        std::fprintf(stderr, "[ads] %s=%s is not a number from %g to %g; ignored\n", name, text,
                     low, high);
        return std::nullopt;
    }
    return value;
}

} // namespace

NetworkSettings SettingsFromEnvironment(const EnvironmentLookup& lookup) {
    NetworkSettings s;
    if (const char* fill = lookup("BRINDOR_ADS_FILL_RATE"); fill && *fill) {
        if (auto rate = Number("BRINDOR_ADS_FILL_RATE", fill, 0, 1)) {
            s.mobileAds.fillRate = *rate;
            s.videoAds.fillRate = *rate;
        }
    }
    // The text is the message, not a switch: a value of 0 still makes loads fail, with the message
    // 0.
    if (const char* failure = lookup("BRINDOR_ADS_FAILURE"); failure && *failure) {
        for (auto* f : {&s.mobileAds, &s.videoAds}) {
            f->forceFailure = true;
            f->failureMessage = failure;
        }
    }
    if (const char* delay = lookup("BRINDOR_ADS_LOAD_DELAY"); delay && *delay) {
        if (auto seconds = Number("BRINDOR_ADS_LOAD_DELAY", delay, 0, 60)) {
            s.loadDelaySeconds = *seconds;
        }
    }
    return s;
}

NetworkSettings SettingsFromEnvironment() {
    return SettingsFromEnvironment([](const char* name) { return std::getenv(name); });
}

} // namespace engine::ads
