/*
 * Static calls that read and write one state record held by the current network, so nothing is
 * stored here and the values seen depend on which network is current at the call.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

void MobileAds::Initialize(std::string_view appId) {
    auto& state = AdNetwork::Current().mobileAds();
    state.initialized = true;
    state.appId = std::string(appId);
}

bool MobileAds::initialized() {
    return AdNetwork::Current().mobileAds().initialized;
}

std::string MobileAds::appId() {
    return AdNetwork::Current().mobileAds().appId;
}

void MobileAds::SetAppPauseOnBackground(bool pause) {
    AdNetwork::Current().mobileAds().pauseOnBackground = pause;
}

bool MobileAds::pauseOnBackground() {
    return AdNetwork::Current().mobileAds().pauseOnBackground;
}

} // namespace engine::ads
