/*
 * Answers ad loads and runs the one full-screen slot. Fetch settles an outcome on the calling
 * thread, worker_ holds it for the delay, Raise puts it in queue_, and Frame delivers it. Present
 * fills fullScreen_, Frame advances its clock, and Dismiss and CloseFullScreen both empty it
 * through EndPresentation. g_current and previous_ chain the networks, so destroying the newest
 * makes the one before it current again.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/ads/AdOverlay.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/HouseAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/VideoAdsService.h"

#include <chrono>

namespace engine::ads {

namespace {
AdNetwork* g_current = nullptr;
}

// The seed is read from settings_ because the parameter has been moved from, which relies on
// settings_ being declared before random_.
AdNetwork::AdNetwork(NetworkSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed),
      gameThread_(std::this_thread::get_id()), previous_(g_current) {
    g_current = this;
    rewardBasedVideo_.reset(new RewardBasedVideoAd(*this));
    videoAds_.reset(new VideoAdsService(*this));
}

AdNetwork::~AdNetwork() {
    // The worker goes first, since its jobs post into the queue cleared below. An advert still up
    // is dropped without its onClosed.
    worker_.Stop();
    if (runtime_ && Runtime::HasCurrent() && &Runtime::Current() == runtime_) {
        runtime_->RemoveService(*this);
    }
    fullScreen_.reset();
    queue_.Clear();
    rewardBasedVideo_.reset();
    videoAds_.reset();
    if (g_current == this) {
        g_current = previous_;
    }
}

AdNetwork& AdNetwork::Current() {
    if (!g_current) {
        static AdNetwork processDefault(SettingsFromEnvironment()); // current as it is made
    }
    return *g_current;
}

void AdNetwork::Attach(Runtime& runtime) {
    runtime.AddService(*this);
    runtime_ = &runtime;
    gameThread_ = std::this_thread::get_id();
    if (runtime.scenes().hasActive()) {
        PlaceOverlay(runtime.scene());
    }
}

void AdNetwork::SceneOpened(Scene& scene) {
    PlaceOverlay(scene);
}

void AdNetwork::PlaceOverlay(Scene& scene) {
    if (!settings_.drawOverlay || scene.FindObjectOfType<AdOverlay>(true)) {
        return;
    }
    scene.CreateObject("AdOverlay").AddComponent<AdOverlay>(*this);
}

void AdNetwork::SetSettings(NetworkSettings settings) {
    // Compared before the move. An unchanged seed leaves the random sequence where it was.
    const bool reseed = settings.seed != settings_.seed;
    settings_ = std::move(settings);
    if (reseed) {
        random_.seed(settings_.seed);
    }
}

void AdNetwork::SetPromotions(std::vector<Promotion> promotions) {
    promotions_ = std::move(promotions);
    nextPromotion_ = 0;
}

std::vector<BannerView*> AdNetwork::VisibleBanners() const {
    std::vector<BannerView*> up;
    for (const auto& [id, ad] : ads_) {
        if (auto* banner = dynamic_cast<BannerView*>(ad); banner && banner->visible()) {
            up.push_back(banner);
        }
    }
    return up;
}

std::int64_t AdNetwork::CurrentFrame() const {
    // The attached runtime's clock, while that runtime still runs.
    if (runtime_ && Runtime::HasCurrent() && &Runtime::Current() == runtime_) {
        return runtime_->clock().frameCount();
    }
    return 0;
}

void AdNetwork::Raise(std::function<void()> event) {
    if (OnGameThread()) {
        // Raised in frame 10, an event is due in frame 11, so a Deliver running now leaves it
        // waiting.
        queue_.Post(std::move(event), CurrentFrame() + 1);
    } else {
        // From another thread the frame count cannot be read: due at the next delivery.
        ++offThreadEvents_;
        queue_.Post(std::move(event), 0);
    }
}

bool AdNetwork::Roll(double rate) {
    // Rates at or beyond the ends use no random number. In between, a rate of 0.25 fills when the
    // draw from 0 up to 1 is below 0.25.
    if (rate >= 1) {
        return true;
    }
    if (rate <= 0) {
        return false;
    }
    return std::uniform_real_distribution<double>(0, 1)(random_) < rate;
}

void AdNetwork::Fetch(const FillSettings& fill, std::function<void(const LoadOutcome&)> deliver) {
    LoadOutcome outcome;
    if (fill.forceFailure) {
        outcome.message = fill.failureMessage;
    } else if (promotions_.empty() || !Roll(fill.fillRate)) {
        outcome.message = std::string(kNoFillMessage);
    } else {
        outcome.filled = true;
        // Only a filled load advances the rotation: with three promotions the fills take entries
        // 0, 1, 2, then 0 again.
        outcome.promotion = promotions_[nextPromotion_++ % promotions_.size()];
    }
    const auto delay = std::chrono::duration_cast<DelayedWorker::Clock::duration>(
        std::chrono::duration<double>(settings_.loadDelaySeconds));
    // The job holds the settled outcome, so the worker thread touches neither promotions_ nor
    // random_.
    worker_.After(delay, [this, outcome = std::move(outcome), deliver = std::move(deliver)] {
        Raise([outcome, deliver] { deliver(outcome); });
    });
}

std::uint64_t AdNetwork::Register(HouseAd& ad) {
    const auto id = nextId_++;
    ads_[id] = &ad;
    return id;
}

void AdNetwork::Unregister(std::uint64_t id) {
    ads_.erase(id);
}

HouseAd* AdNetwork::Find(std::uint64_t id) const {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : it->second;
}

bool AdNetwork::Present(Presentation presentation) {
    if (fullScreen_) {
        return false;
    }
    fullScreen_ = std::move(presentation);
    return true;
}

bool AdNetwork::Dismiss(std::uint64_t owner) {
    if (!fullScreen_ || fullScreen_->owner != owner) {
        return false;
    }
    EndPresentation();
    return true;
}

bool AdNetwork::CloseFullScreen() {
    if (!fullScreen_ || !fullScreen_->ad.closeButtonShown()) {
        return false;
    }
    EndPresentation();
    return true;
}

bool AdNetwork::ClickFullScreen() {
    if (!fullScreen_) {
        return false;
    }
    if (fullScreen_->onClicked) {
        fullScreen_->onClicked();
    }
    return true;
}

void AdNetwork::EndPresentation() {
    // Moved out and the slot emptied before the callback, so onClosed may Present the next advert
    // at once.
    auto ending = std::move(*fullScreen_);
    fullScreen_.reset();
    if (ending.onClosed) {
        ending.onClosed(ending.ad.videoFinished());
    }
}

void AdNetwork::Frame() {
    // Delivery comes before the clock, so an advert presented by a handler here already gains this
    // frame's time.
    queue_.Deliver(CurrentFrame());
    if (fullScreen_ && runtime_) {
        fullScreen_->ad.elapsed += runtime_->clock().unscaledDeltaTime();
        if (fullScreen_->ad.videoFinished() && !fullScreen_->finishedRaised) {
            // Set before the call, so onFinished runs once per presentation though videoFinished
            // is tested each frame.
            fullScreen_->finishedRaised = true;
            if (fullScreen_->onFinished) {
                fullScreen_->onFinished();
            }
        }
    }
}

} // namespace engine::ads
