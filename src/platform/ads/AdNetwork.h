#pragma once

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/DelayedWorker.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/NetworkSettings.h"
#include "platform/scene/Runtime.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace engine::ads {

class BannerView;
class HouseAd;
class RewardBasedVideoAd;
class VideoAdsService;

// The answer to one ad load.
struct LoadOutcome {
    bool filled = false;
    Promotion promotion;
    std::string message; // why it failed, when it did
};

// The local house-ad network that stands in for both advertising providers. It serves the
// game's own promotions, answers loads from a worker thread after a real-time delay, and hands
// every provider event to the game loop: events are queued and delivered by this frame service
// in the frame pass, on the game thread, never inside the call that raised them.
//
// It also keeps what a UI needs to draw the adverts: the banners up and the one full-screen
// advert (interstitial or video), whose clock it runs on real frame time.
//
// The newest network is the current one (the process makes a default on first use); adverts
// and the providers' SDK-wide objects belong to the network current when they were made, and
// must not outlive it.
class AdNetwork final : public FrameService {
public:
    explicit AdNetwork(NetworkSettings settings = {});
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    static AdNetwork& Current();

    // Joins the runtime's frame loop (once per runtime) and takes its thread as the game thread;
    // the active scene gets an overlay if it has none.
    void Attach(Runtime& runtime);

    const NetworkSettings& settings() const { return settings_; }
    void SetSettings(NetworkSettings settings);
    // What the adverts show. With none, every load answers "No fill".
    void SetPromotions(std::vector<Promotion> promotions);
    const std::vector<Promotion>& promotions() const { return promotions_; }

    // The providers' SDK-wide objects.
    RewardBasedVideoAd& rewardBasedVideo() { return *rewardBasedVideo_; }
    VideoAdsService& videoAds() { return *videoAds_; }
    struct MobileAdsState {
        bool initialized = false;
        std::string appId;
        bool pauseOnBackground = false;
    };
    MobileAdsState& mobileAds() { return mobileAds_; }

    // For drawing: the banners now visible (in creation order) and the full-screen advert.
    std::vector<BannerView*> VisibleBanners() const;
    const FullScreenAd* fullScreen() const { return fullScreen_ ? &fullScreen_->ad : nullptr; }
    // The player's close button; refused (false) while the button is not shown yet.
    bool CloseFullScreen();
    // The player taps the full-screen advert: it leaves the game for the promotion's page.
    bool ClickFullScreen();

    // Thread hand-over, visible for tests.
    void WaitIdle() { worker_.WaitIdle(); } // every load in hand has been answered
    std::size_t queuedEvents() const { return queue_.size(); }
    std::uint64_t eventsRaisedOffGameThread() const { return offThreadEvents_.load(); }
    std::thread::id workerThreadId() const { return worker_.threadId(); }
    bool OnGameThread() const { return std::this_thread::get_id() == gameThread_.load(); }

    // Used by the adverts and providers. Raise queues an event from any thread.
    void Raise(std::function<void()> event);
    // Decides a load's answer now and raises `deliver` with it from the worker after the delay.
    void Fetch(const FillSettings& fill, std::function<void(const LoadOutcome&)> deliver);
    std::uint64_t Register(HouseAd& ad);
    void Unregister(std::uint64_t id);
    HouseAd* Find(std::uint64_t id) const;

    // Full-screen presentation, for the adverts and providers. `onFinished` runs when a video
    // reaches its end, `onClosed(finished)` when it goes, `onClicked` on a tap. False when
    // another full-screen advert is up.
    struct Presentation {
        FullScreenAd ad;
        std::uint64_t owner = 0; // the advert shown, or 0
        std::function<void()> onFinished;
        std::function<void(bool finished)> onClosed;
        std::function<void()> onClicked;
        bool finishedRaised = false;
    };
    bool Present(Presentation presentation);
    bool IsPresenting(std::uint64_t owner) const {
        return fullScreen_ && owner != 0 && fullScreen_->owner == owner;
    }
    // Takes the presentation of this advert down (a programmatic hide); false if not up.
    bool Dismiss(std::uint64_t owner);

    // FrameService: run the full-screen clock, then deliver what is due.
    void Frame() override;
    // A scene that opens gets its overlay last, so the adverts draw over the scene's own UI.
    void SceneOpened(Scene& scene) override;

private:
    std::int64_t CurrentFrame() const;
    bool Roll(double rate);
    void PlaceOverlay(Scene& scene);
    void EndPresentation();

    NetworkSettings settings_;
    std::vector<Promotion> promotions_;
    std::size_t nextPromotion_ = 0;
    std::mt19937 random_;
    Runtime* runtime_ = nullptr;
    std::atomic<std::thread::id> gameThread_;
    std::atomic<std::uint64_t> offThreadEvents_{0};
    AdEventQueue queue_;
    std::map<std::uint64_t, HouseAd*> ads_;
    std::uint64_t nextId_ = 1;
    std::optional<Presentation> fullScreen_;
    MobileAdsState mobileAds_;
    std::unique_ptr<RewardBasedVideoAd> rewardBasedVideo_;
    std::unique_ptr<VideoAdsService> videoAds_;
    AdNetwork* previous_ = nullptr;
    DelayedWorker worker_; // last: stopped first, while everything it refers to lives
};

} // namespace engine::ads
