#pragma once

#include "ads/AdsManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/VideoAdsService.h"
#include "platform/log/Log.h"
#include "platform/push/PushService.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

// Settings for tests: answers come back from the worker at once.
inline engine::ads::NetworkSettings FastAds() {
    engine::ads::NetworkSettings s;
    s.loadDelaySeconds = 0;
    return s;
}

// A house-ad network, a push service, a memory-only saved progress and a runtime of our own,
// with the reward grant counted. The network is declared before the runtime, so the scene (and
// the adverts it owns) goes first.
struct AdsFixture {
    engine::ProgressStore store;
    engine::ads::AdNetwork net;
    engine::push::PushService push;
    engine::LogCapture log;
    engine::Runtime rt;
    int grants = 0;

    explicit AdsFixture(engine::ads::NetworkSettings settings = FastAds()) : net(settings) {
        engine::SetProgress(&store);
        brindor::AdsManager::RewardGrant = [this] { ++grants; };
    }
    ~AdsFixture() {
        brindor::AdsManager::RewardGrant = {};
        engine::SetProgress(nullptr);
    }

    // The day-30 bonus switches adverts off for good by this saved flag.
    void SetAdsRemoved(bool removed) {
        store.SetInt(brindor::keys::InappRemoveAds, removed ? 1 : 0);
    }

    // Scene 0 holds the ads manager (and whatever `more` adds); opens it and runs its start.
    brindor::AdsManager& OpenWithManager(std::function<void(engine::Scene&)> more = {}) {
        rt.scenes().Register(0, "splash", [more](engine::Scene& s) {
            s.CreateObject("AdsManager").AddComponent<brindor::AdsManager>();
            if (more) {
                more(s);
            }
        });
        rt.scenes().OpenNow(0);
        rt.RunFrames(1);
        Settle();
        return *brindor::AdsManager::Instance();
    }

    // Every load in hand is answered, and the answers are handled in the next frame.
    void Settle() {
        net.WaitIdle();
        rt.RunFrames(1);
    }
    // Real frame time passes (the full-screen clock runs on it).
    void Seconds(double s) { rt.RunFrames(int(s * 30 + 0.5)); }

    const engine::ads::FullScreenAd* fullScreen() const { return net.fullScreen(); }
    bool FullScreenIs(engine::ads::FullScreenAd::Kind kind) const {
        return net.fullScreen() && net.fullScreen()->kind == kind;
    }
    // How many captured lines read exactly `line`.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.lines()) {
            n += l == line;
        }
        return n;
    }
};

} // namespace test
