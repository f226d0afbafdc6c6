#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/HouseAd.h"

#include <string>

namespace engine::ads {

// A full-screen advert of the mobile ads provider, good for one showing. Its close button
// appears after the network's close delay. Destroying it while it is up leaves it on screen
// until the player closes it, but its events no longer reach anyone.
class InterstitialAd final : public HouseAd {
public:
    explicit InterstitialAd(std::string adUnitId, AdNetwork& network = AdNetwork::Current());
    ~InterstitialAd() override;

    void LoadAd(const AdRequest& request) { StartLoad(request); }
    // Shows the loaded advert (opened); nothing if none is loaded or another full-screen
    // advert is up.
    void Show();
    // Takes it down without the close button (closed).
    void Hide();
    void Destroy() { Retire(); }
    bool showing() const;

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeftApplication;

private:
    void LoadSucceeded() override;
    void LoadFailed(const std::string& message) override;
};

} // namespace engine::ads
