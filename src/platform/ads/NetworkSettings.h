#pragma once

#include "platform/ads/AdTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine::ads {

// The message of a load that found no advert to serve.
inline constexpr std::string_view kNoFillMessage = "No fill";

// How one provider's loads turn out.
struct FillSettings {
    double fillRate = 1.0;     // share of loads that get an advert, 0 to 1
    bool forceFailure = false; // every load fails with `failureMessage`
    std::string failureMessage = "Internal error";
};

// The local house-ad network's behaviour. Players and tests change it to see the no-fill and
// failure paths; the defaults serve every request.
struct NetworkSettings {
    double loadDelaySeconds = 0.5; // real time before a load's answer arrives
    FillSettings mobileAds;        // banners, interstitials, the rewarded video
    FillSettings videoAds;         // the video-ads service
    double interstitialCloseDelaySeconds = 3;
    double videoSeconds = 15;
    Reward reward{1, "coins"}; // what a rewarded video pays
    std::uint32_t seed = 1;    // fill decisions are repeatable for a seed
    bool drawOverlay = true;   // put an AdOverlay on top of every scene (see AdOverlay.h)
};

// The defaults, changed by environment variables so a player can see the thin-fill and
// failure paths (the process's own network reads them):
//   BRINDOR_ADS_FILL_RATE=0.3     share of loads that fill, for both providers
//   BRINDOR_ADS_FAILURE=Timeout   every load fails with this message
//   BRINDOR_ADS_LOAD_DELAY=2      seconds a load takes
// A value that does not read as a number in range is ignored, with a line on stderr.
using EnvironmentLookup = std::function<const char*(const char* name)>;
NetworkSettings SettingsFromEnvironment(const EnvironmentLookup& lookup);
NetworkSettings SettingsFromEnvironment(); // the process's environment

} // namespace engine::ads
