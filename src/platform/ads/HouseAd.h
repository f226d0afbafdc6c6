#pragma once

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::ads {

class AdNetwork;
struct LoadOutcome;

// What every advert of the mobile ads provider shares: its ad unit, its network, a load that
// fills (or not) after the network's delay, and the promotion it then shows. Game-thread only.
class HouseAd {
public:
    virtual ~HouseAd();
    HouseAd(const HouseAd&) = delete;
    HouseAd& operator=(const HouseAd&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    bool IsLoaded() const { return loaded_; }
    bool loading() const { return pendingLoad_ != 0; }
    // The promotion of the loaded (or showing) advert, or null.
    const Promotion* promotion() const { return promotion_ ? &*promotion_ : nullptr; }
    // The request of the last load, for inspection.
    const AdRequest* lastRequest() const { return lastRequest_ ? &*lastRequest_ : nullptr; }
    bool destroyed() const { return destroyed_; }
    AdNetwork& network() const { return network_; }

protected:
    HouseAd(AdNetwork& network, std::string adUnitId);

    // Starts a load; a load still under way is forgotten (its answer is dropped).
    void StartLoad(const AdRequest& request);
    // Ends this advert: pending loads and queued events for it are dropped.
    void Retire();
    void setAdUnitId(std::string id) { adUnitId_ = std::move(id); }
    // Forgets a load under way.
    void CancelLoad() { pendingLoad_ = 0; }
    // Showing uses the loaded advert up.
    void ConsumeLoaded() { loaded_ = false; }

    // Raised on the game thread when a load's answer arrives.
    virtual void LoadSucceeded() = 0;
    virtual void LoadFailed(const std::string& message) = 0;

    // Queues `event` for this advert (see AdNetwork::Raise); it is dropped if the advert is
    // gone by the time it is due.
    void Raise(std::function<void(HouseAd&)> event) { RaiseTo(network_, id_, std::move(event)); }
    // The same for an advert that may be gone by now (a presentation outlives its advert).
    static void RaiseTo(AdNetwork& network, std::uint64_t id, std::function<void(HouseAd&)> event);
    std::uint64_t id() const { return id_; }

private:
    friend class AdNetwork;
    void FinishLoad(std::uint64_t load, const LoadOutcome& outcome);

    AdNetwork& network_;
    std::string adUnitId_;
    std::uint64_t id_;
    std::uint64_t pendingLoad_ = 0;
    std::uint64_t nextLoad_ = 1;
    bool loaded_ = false;
    bool destroyed_ = false;
    std::optional<Promotion> promotion_;
    std::optional<AdRequest> lastRequest_;
};

} // namespace engine::ads
