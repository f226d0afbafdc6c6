#pragma once

#include "ads/AdsManager.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

namespace brindor::adcalls {

// The mission's calls into the ad manager. A scene without one (tools, tests) shows none.

inline bool AdsRemoved() {
    return engine::Progress().GetInt(keys::InappRemoveAds) == 1;
}

// The banner, the rectangle and the given interstitial placement, unless ads are removed.
inline void ShowBannersAnd(void (AdsManager::*placement)()) {
    if (AdsRemoved()) {
        return;
    }
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowAdaptiveBannerTop();
        ads->ShowRectanagleBottomLeft();
        (ads->*placement)();
    }
}

inline void HideBanners() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->HideAdaptiveBanner();
        ads->HideRectangle();
    }
}

} // namespace brindor::adcalls
