// AdsManager: provider event handlers. Each writes its line to the debug log; the rewarded
// handler then hands over to the reward grant.
#include "ads/AdsManager.h"
#include "platform/log/Log.h"

#include <cstdio>

namespace brindor {

using engine::Log;

namespace {
// A reward amount as the provider reports it: whole amounts without decimals.
std::string AmountText(double amount) {
    char text[32];
    // Fifteen significant digits with no trailing zeros: 10.0 gives "10" and 2.5 gives "2.5",
    // where std::to_string would give "10.000000". From 1e15 upwards the text turns to exponent
    // form. The longest result, a sign, 15 digits, a point and a three-digit exponent, takes 22
    // characters, so the buffer has room to spare.
    std::snprintf(text, sizeof text, "%.15g", amount);
    return text;
}
} // namespace

void AdsManager::HandleAdLoaded() {
    Log::Debug("HandleAdLoaded event received");
}

// The logged name is HandleFailedToReceiveAd, not the method's own, so a search of the log has to
// use that text.
void AdsManager::HandleAdFailedToLoad(const std::string& message) {
    Log::Debug("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleAdOpened() {
    Log::Debug("HandleAdOpened event received");
}

void AdsManager::HandleAdClosed() {
    Log::Debug("HandleAdClosed event received");
}

void AdsManager::HandleAdLeftApplication() {
    Log::Debug("HandleAdLeftApplication event received");
}

// RequestInterstitialIn binds the same five interstitial handlers to whichever slot it fills, so
// these log lines do not tell which of the slots an event came from.
void AdsManager::HandleInterstitialLoaded() {
    Log::Debug("HandleInterstitialLoaded event received");
}

void AdsManager::HandleInterstitialFailedToLoad(const std::string& message) {
    Log::Debug("HandleInterstitialFailedToLoad event received with message: " + message);
}

void AdsManager::HandleInterstitialOpened() {
    Log::Debug("HandleInterstitialOpened event received");
}

void AdsManager::HandleInterstitialClosed() {
    Log::Debug("HandleInterstitialClosed event received");
}

void AdsManager::HandleInterstitialLeftApplication() {
    Log::Debug("HandleInterstitialLeftApplication event received");
}

void AdsManager::HandleRewardBasedVideoLoaded() {
    Log::Debug("HandleRewardBasedVideoLoaded event received");
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Debug("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdsManager::HandleRewardBasedVideoOpened() {
    Log::Debug("HandleRewardBasedVideoOpened event received");
}

void AdsManager::HandleRewardBasedVideoStarted() {
    Log::Debug("HandleRewardBasedVideoStarted event received");
}

// The amount and type go no further than the log line: RewardGrant is called without arguments and
// has to know by itself what to give.
void AdsManager::HandleRewardBasedVideoRewarded(const engine::ads::Reward& reward) {
    Log::Debug("HandleRewardBasedVideoRewarded event received for " + AmountText(reward.amount) +
               " " + reward.type);
    // With no RewardGrant set, the event is logged and nothing is granted. The handler does not
    // clear it, so a second reward event calls it again while it is set.
    if (RewardGrant) {
        RewardGrant();
    }
}

void AdsManager::HandleRewardBasedVideoClosed() {
    Log::Debug("HandleRewardBasedVideoClosed event received");
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
    Log::Debug("HandleRewardBasedVideoLeftApplication event received");
}

} // namespace brindor
