/*
 * Runs the rewarded video on top of the shared load handling. LoadAd names the ad unit and starts
 * a load, Show hands the result to the network, and the presentation's callbacks queue the
 * rewarded, closed and leaving events. The same object serves one video after another.
 */
#include "platform/ads/RewardBasedVideoAd.h"

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

namespace {
RewardBasedVideoAd& As(HouseAd& ad) {
    return static_cast<RewardBasedVideoAd&>(ad);
}
} // namespace

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    return AdNetwork::Current().rewardBasedVideo();
}

// The ad unit stays empty until LoadAd supplies one.
RewardBasedVideoAd::RewardBasedVideoAd(AdNetwork& network) : HouseAd(network, "") {}

RewardBasedVideoAd::~RewardBasedVideoAd() {
    Retire();
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, std::string adUnitId) {
    setAdUnitId(std::move(adUnitId));
    StartLoad(request);
}

void RewardBasedVideoAd::Show() {
    if (!IsLoaded()) {
        return;
    }
    AdNetwork::Presentation p;
    p.ad.kind = FullScreenAd::Kind::RewardedVideo;
    p.ad.promotion = *promotion();
    p.ad.duration = network().settings().videoSeconds;
    p.owner = id();
    // The reward is copied at showing time, so changing the settings during the video does not
    // alter what it pays.
    p.onFinished = [this, reward = network().settings().reward] {
        Raise([reward](HouseAd& a) { As(a).OnAdRewarded.Raise(reward); });
    };
    p.onClosed = [this](bool) { Raise([](HouseAd& a) { As(a).OnAdClosed.Raise(); }); };
    p.onClicked = [this] { Raise([](HouseAd& a) { As(a).OnAdLeavingApplication.Raise(); }); };
    if (!network().Present(std::move(p))) {
        return;
    }
    // Only the loaded flag is cleared, so a load finishing during playback can set it again for
    // the next video.
    ConsumeLoaded();
    Raise([](HouseAd& a) { As(a).OnAdOpening.Raise(); });
    Raise([](HouseAd& a) { As(a).OnAdStarted.Raise(); });
}

void RewardBasedVideoAd::Hide() {
    network().Dismiss(id());
}

void RewardBasedVideoAd::Destroy() {
    // The SDK-wide object is never retired; it only forgets what it holds.
    ConsumeLoaded();
    // With the pending number back at 0, a late answer fails the match in FinishLoad.
    CancelLoad();
}

bool RewardBasedVideoAd::showing() const {
    return network().IsPresenting(id());
}

void RewardBasedVideoAd::LoadSucceeded() {
    OnAdLoaded.Raise();
}

void RewardBasedVideoAd::LoadFailed(const std::string& message) {
    OnAdFailedToLoad.Raise(message);
}

} // namespace engine::ads
