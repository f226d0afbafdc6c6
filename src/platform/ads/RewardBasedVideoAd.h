#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/HouseAd.h"

#include <string>

namespace engine::ads {

// The mobile ads provider's rewarded video: one object for the whole SDK (per network). A
// shown video runs for the network's video length; reaching the end raises rewarded, and the
// player then closes it. Closed before the end, it raises closed only. Loading the next video
// while one plays is allowed.
class RewardBasedVideoAd final : public HouseAd {
public:
    // The SDK-wide object of the current network.
    static RewardBasedVideoAd& Instance();

    ~RewardBasedVideoAd() override;

    void LoadAd(const AdRequest& request, std::string adUnitId);
    // Shows the loaded video (opening, then started); nothing if none is loaded or another
    // full-screen advert is up.
    void Show();
    // Takes a playing video down as a close would.
    void Hide();
    // Drops the loaded video and any load under way; the object stays usable.
    void Destroy();
    bool showing() const;

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdStarted;
    AdEvent<const Reward&> OnAdRewarded;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

private:
    friend class AdNetwork;
    explicit RewardBasedVideoAd(AdNetwork& network);

    void LoadSucceeded() override;
    void LoadFailed(const std::string& message) override;
};

} // namespace engine::ads
