#pragma once

#include <string>
#include <string_view>

namespace engine::ads {

// The mobile ads provider's SDK-wide calls, on the current network.
class MobileAds {
public:
    static void Initialize(std::string_view appId);
    static bool initialized();
    static std::string appId();
    // Whether the game pauses while it is in the background behind an advert. Recorded only:
    // on the desktop the house adverts draw inside the game's own window.
    static void SetAppPauseOnBackground(bool pause);
    static bool pauseOnBackground();
};

} // namespace engine::ads
