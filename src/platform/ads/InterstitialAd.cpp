/*
 * Turns a loaded interstitial into a presentation and reports its course as events. Show fills in
 * the presentation, hands it to the network and, once it is accepted, uses up the load and queues
 * the opened event. Closing and clicking come back later through the two callbacks.
 */
#include "platform/ads/InterstitialAd.h"

namespace engine::ads {

namespace {
// The cast is unchecked; it holds because each event is queued under an InterstitialAd's own id.
InterstitialAd& As(HouseAd& ad) {
    return static_cast<InterstitialAd&>(ad);
}
} // namespace

InterstitialAd::InterstitialAd(std::string adUnitId, AdNetwork& network)
    : HouseAd(network, std::move(adUnitId)) {}

InterstitialAd::~InterstitialAd() {
    Retire();
}

void InterstitialAd::Show() {
    if (!IsLoaded() || destroyed()) {
        return;
    }
    AdNetwork::Presentation p;
    p.ad.kind = FullScreenAd::Kind::Interstitial;
    p.ad.promotion = *promotion();
    p.ad.closeDelay = network().settings().interstitialCloseDelaySeconds;
    p.owner = id();
    // The presentation may outlive this object: it reaches it through the network only.
    AdNetwork* net = &network();
    const auto me = id();
    p.onClosed = [net, me](bool) {
        RaiseTo(*net, me, [](HouseAd& a) { As(a).OnAdClosed.Raise(); });
    };
    p.onClicked = [net, me] {
        RaiseTo(*net, me, [](HouseAd& a) { As(a).OnAdLeftApplication.Raise(); });
    };
    // A refused presentation leaves the advert loaded, so Show can be tried again.
    if (!network().Present(std::move(p))) {
        return;
    }
    ConsumeLoaded();
    Raise([](HouseAd& a) { As(a).OnAdOpened.Raise(); });
}

void InterstitialAd::Hide() {
    network().Dismiss(id());
}

bool InterstitialAd::showing() const {
    return !destroyed() && network().IsPresenting(id());
}

void InterstitialAd::LoadSucceeded() {
    OnAdLoaded.Raise();
}

void InterstitialAd::LoadFailed(const std::string& message) {
    OnAdFailedToLoad.Raise(message);
}

} // namespace engine::ads
