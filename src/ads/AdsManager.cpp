// AdsManager: creation, start and the ad request.
#include "ads/AdsManager.h"

#include "BuildSettings.h"
#include "ads/HousePromotions.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/VideoAdsService.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

namespace brindor {

namespace ads = engine::ads;

AdsManager::AdsManager() : videoAdsGameId(build::kProviderAGameId) {}

// Only the first manager claims the instance and outlives scene switches, but a later one still
// runs the rest, which is why the promotions and the video service are each checked before being
// set up.
void AdsManager::OnCreated() {
    if (!HasInstance()) {
        SetInstance(this);
        gameObject().DontDestroyOnLoad();
    }
    // Provider events reach the game through the frame loop.
    auto& network = ads::AdNetwork::Current();
    network.Attach(gameObject().scene().runtime());
    // Promotions already in place are kept, so a later manager does not replace them.
    if (network.promotions().empty()) {
        network.SetPromotions(HousePromotions());
    }
    auto& videoAds = ads::VideoAdsService::Get();
    if (!videoAds.isInitialized()) {
        videoAds.Initialize(videoAdsGameId, false);
    }
}

// Every manager takes the rewarded-video pointer here, and this must happen before the handlers
// are attached, because attaching dereferences it. The instance was settled earlier, in OnCreated.
void AdsManager::OnStart() {
    ads::MobileAds::Initialize(build::kProviderBAppId);
    ads::MobileAds::SetAppPauseOnBackground(true);
    rewardBasedVideo = &ads::RewardBasedVideoAd::Instance();
    // The rewarded video is SDK-wide: a second manager listening too would pay every reward
    // twice, so only the instance attaches.
    if (instance_ == this) {
        AttachRewardedHandlers();
    }
}

// The rewarded video outlives this component and its handlers capture this, so they must be gone
// before the manager is.
void AdsManager::OnDestroyed() {
    DetachRewardedHandlers();
}

// Only a stored 1 counts as removed; any other value leaves the adverts on.
bool AdsManager::AdsRemoved() {
    return engine::Progress().GetInt(keys::InappRemoveAds) == 1;
}

ads::AdRequest AdsManager::CreateAdRequest() const {
    ads::AdRequest request;
    for (auto device : build::kAdTestDevices) {
        request.AddTestDevice(device);
    }
    request.AddKeyword("game")
        .SetGender(ads::Gender::Male)
        .SetBirthday(1985, 1, 1)
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF");
    return request;
}

// Keeps the id of each handler for the later removal. Call it only while detached: a second call
// would overwrite the ids, leaving the first set registered with no way to remove it.
void AdsManager::AttachRewardedHandlers() {
    auto& v = *rewardBasedVideo;
    auto& ids = rewardedHandlers_;
    ids.loaded = v.OnAdLoaded.Add([this] { HandleRewardBasedVideoLoaded(); });
    ids.failed = v.OnAdFailedToLoad.Add(
        [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); });
    ids.opening = v.OnAdOpening.Add([this] { HandleRewardBasedVideoOpened(); });
    ids.started = v.OnAdStarted.Add([this] { HandleRewardBasedVideoStarted(); });
    ids.rewarded = v.OnAdRewarded.Add(
        [this](const ads::Reward& reward) { HandleRewardBasedVideoRewarded(reward); });
    ids.closed = v.OnAdClosed.Add([this] { HandleRewardBasedVideoClosed(); });
    ids.left = v.OnAdLeavingApplication.Add([this] { HandleRewardBasedVideoLeftApplication(); });
    rewardedAttached_ = true;
}

void AdsManager::DetachRewardedHandlers() {
    // Also covers a manager destroyed before OnStart, whose rewardBasedVideo is still null, and
    // one that never attached because it is not the instance.
    if (!rewardedAttached_) {
        return;
    }
    auto& v = *rewardBasedVideo;
    const auto& ids = rewardedHandlers_;
    v.OnAdLoaded.Remove(ids.loaded);
    v.OnAdFailedToLoad.Remove(ids.failed);
    v.OnAdOpening.Remove(ids.opening);
    v.OnAdStarted.Remove(ids.started);
    v.OnAdRewarded.Remove(ids.rewarded);
    v.OnAdClosed.Remove(ids.closed);
    v.OnAdLeavingApplication.Remove(ids.left);
    // Makes a repeated detach do nothing.
    rewardedAttached_ = false;
}

} // namespace brindor
