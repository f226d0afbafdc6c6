#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/HouseAd.h"

#include <string>

namespace engine::ads {

// A banner view of the mobile ads provider: a strip or rectangle of fixed size at a screen
// position. It shows itself when its load fills, unless hidden meanwhile.
class BannerView final : public HouseAd {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position,
               AdNetwork& network = AdNetwork::Current());
    ~BannerView() override;

    void LoadAd(const AdRequest& request) { StartLoad(request); }
    void Show();
    void Hide();
    // Takes the view down for good; its pending load and queued events are dropped.
    void Destroy();

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    AdRect rect() const { return rect_; }
    // On screen: loaded, not hidden, not destroyed.
    bool visible() const { return IsLoaded() && shown_ && !destroyed(); }

    // The player taps the banner: its promotion's page opens outside the game (opened, then
    // left application); coming back raises closed.
    void Click();
    void ReturnFromClick();

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeftApplication;

private:
    void LoadSucceeded() override;
    void LoadFailed(const std::string& message) override;

    AdSize size_;
    AdPosition position_;
    AdRect rect_;
    bool shown_ = true;
    bool clickedAway_ = false;
};

} // namespace engine::ads
