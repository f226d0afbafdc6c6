/*
 * Runs a banner's visibility and its tap. Its rectangle is worked out once, from size and
 * position; Show and Hide only set a flag that visible() combines with the load state. Click and
 * ReturnFromClick pair up through clickedAway_.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/ScreenLayout.h"

namespace engine::ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position, AdNetwork& network)
    : HouseAd(network, std::move(adUnitId)), size_(size), position_(position),
      rect_(BannerRect(size, position)) {}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::Show() {
    shown_ = true;
}

void BannerView::Hide() {
    shown_ = false;
}

void BannerView::Destroy() {
    shown_ = false;
    Retire();
}

void BannerView::Click() {
    // A second tap is ignored until ReturnFromClick clears the flag.
    if (!visible() || clickedAway_) {
        return;
    }
    clickedAway_ = true;
    // Raised in this order so that opened is heard before left application.
    Raise([](HouseAd& ad) { static_cast<BannerView&>(ad).OnAdOpened.Raise(); });
    Raise([](HouseAd& ad) { static_cast<BannerView&>(ad).OnAdLeftApplication.Raise(); });
}

void BannerView::ReturnFromClick() {
    if (!clickedAway_ || destroyed()) {
        return;
    }
    clickedAway_ = false;
    Raise([](HouseAd& ad) { static_cast<BannerView&>(ad).OnAdClosed.Raise(); });
}

void BannerView::LoadSucceeded() {
    OnAdLoaded.Raise();
}

void BannerView::LoadFailed(const std::string& message) {
    OnAdFailedToLoad.Raise(message);
}

} // namespace engine::ads
