#pragma once

#include "platform/ads/AdTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ads {

class AdNetwork;
struct LoadOutcome;

// The video-ads service (one per network): initialise with the game's identifier, ask whether
// a video is ready, show it for a placement and hear how it ended. Initialising fetches a
// video; every showing fetches the next. Asking for readiness while no video is held and none
// is on its way fetches one, so a failed fetch is tried again when next wanted.
class VideoAdsService {
public:
    static constexpr std::string_view kDefaultPlacement = "video";

    // The service of the current network.
    static VideoAdsService& Get();

    void Initialize(std::string_view gameId, bool testMode);
    // True from the Initialize call on (the set-up itself finishes in the background).
    bool isInitialized() const { return initialized_; }
    bool IsReady(std::string_view placement = kDefaultPlacement);
    // Plays the video for `placement`; the result arrives on the game thread: failed at once
    // when none is ready, otherwise skipped or finished when the player closes it.
    void Show(std::string_view placement = kDefaultPlacement,
              std::function<void(ShowResult)> onResult = {});

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    // The placement of the video on screen or last shown.
    const std::string& lastPlacement() const { return lastPlacement_; }

private:
    friend class AdNetwork;
    explicit VideoAdsService(AdNetwork& network) : network_(network) {}
    void FetchVideo();
    void FetchAnswered(std::uint64_t fetch, const LoadOutcome& outcome);
    void Report(std::function<void(ShowResult)> onResult, ShowResult result);

    AdNetwork& network_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    std::string lastPlacement_;
    std::optional<Promotion> video_;
    std::uint64_t fetching_ = 0; // the fetch under way, or 0
    std::uint64_t nextFetch_ = 1;
};

} // namespace engine::ads
