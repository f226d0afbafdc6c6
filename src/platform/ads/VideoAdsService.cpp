/*
 * Keeps at most one video in hand and replaces it after each showing. Initialize, IsReady and Show
 * can each start a fetch, and FetchAnswered stores the result. Outcomes go back through Report,
 * which queues them on the network instead of calling the caller's function directly.
 */
#include "platform/ads/VideoAdsService.h"

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

VideoAdsService& VideoAdsService::Get() {
    return AdNetwork::Current().videoAds();
}

void VideoAdsService::Initialize(std::string_view gameId, bool testMode) {
    initialized_ = true;
    gameId_ = std::string(gameId);
    testMode_ = testMode;
    if (!video_ && !fetching_) {
        FetchVideo();
    }
}

// Asking can have a side effect: it starts a fetch when nothing is held or on its way, and still
// answers false until that one fills.
bool VideoAdsService::IsReady(std::string_view placement) {
    if (!initialized_ || placement.empty()) {
        return false;
    }
    if (!video_ && !fetching_) {
        FetchVideo();
    }
    return video_.has_value();
}

void VideoAdsService::Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
    if (!IsReady(placement)) {
        Report(std::move(onResult), ShowResult::Failed);
        return;
    }
    AdNetwork::Presentation p;
    p.ad.kind = FullScreenAd::Kind::ServiceVideo;
    p.ad.promotion = *video_;
    p.ad.duration = network_.settings().videoSeconds;
    // onResult is copied here, not moved, because a refused Present still needs it for the Failed
    // report below.
    p.onClosed = [this, onResult](bool finished) {
        Report(onResult, finished ? ShowResult::Finished : ShowResult::Skipped);
    };
    if (!network_.Present(std::move(p))) {
        Report(std::move(onResult), ShowResult::Failed);
        return;
    }
    lastPlacement_ = std::string(placement);
    // The video is given up only after Present accepts it; a refusal keeps it for another try.
    video_.reset();
    FetchVideo();
}

void VideoAdsService::FetchVideo() {
    const auto fetch = nextFetch_++;
    fetching_ = fetch;
    network_.Fetch(network_.settings().videoAds,
                   [this, fetch](const LoadOutcome& outcome) { FetchAnswered(fetch, outcome); });
}

void VideoAdsService::FetchAnswered(std::uint64_t fetch, const LoadOutcome& outcome) {
    if (fetch != fetching_) {
        return;
    }
    fetching_ = 0;
    if (outcome.filled) {
        video_ = outcome.promotion;
    }
}

void VideoAdsService::Report(std::function<void(ShowResult)> onResult, ShowResult result) {
    // Calling an empty std::function throws, so a caller that gave none is skipped.
    if (onResult) {
        network_.Raise([onResult = std::move(onResult), result] { onResult(result); });
    }
}

} // namespace engine::ads
