#pragma once

#include "platform/ads/AdTypes.h"

namespace engine::ads {

// The full-screen advert on screen, as a UI draws it. Interstitials show their close button
// after a delay; videos run for `duration` with a progress bar and can be closed at any time
// (closing before the end skips the video). Times are real seconds.
struct FullScreenAd {
    enum class Kind { Interstitial, RewardedVideo, ServiceVideo };

    Kind kind = Kind::Interstitial;
    Promotion promotion;
    double elapsed = 0;
    double closeDelay = 0;
    double duration = 0; // 0 for an interstitial

    bool isVideo() const { return kind != Kind::Interstitial; }
    bool closeButtonShown() const { return elapsed >= closeDelay; }
    double secondsUntilClose() const { return closeButtonShown() ? 0 : closeDelay - elapsed; }
    bool videoFinished() const { return isVideo() && elapsed >= duration; }
    // 0 → 1 over a video's run; an interstitial has no progress bar and reads 0.
    float progress() const {
        if (!isVideo() || duration <= 0) {
            return isVideo() ? 1.f : 0.f;
        }
        return elapsed >= duration ? 1.f : float(elapsed / duration);
    }
};

} // namespace engine::ads
