#pragma once

#include "ads/AdsManager.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

namespace brindor::menuads {

// The menus' calls into the ad manager. Shows are skipped while ads are removed; a scene
// without an ad manager (tools, tests) shows and hides nothing.

inline bool AdsAllowed() {
    return engine::Progress().GetInt(keys::InappRemoveAds) != 1;
}

inline void Call(void (AdsManager::*placement)()) {
    if (AdsManager* ads = AdsManager::Instance()) {
        (ads->*placement)();
    }
}

inline void IfAllowed(void (AdsManager::*placement)()) {
    if (AdsAllowed()) {
        Call(placement);
    }
}

} // namespace brindor::menuads
