/*
 * Carries a load from request to answer and queues events for adverts. Callbacks given to the
 * network hold an id instead of the advert's address and look it up again before touching it.
 * Retire unregisters that id and forgets the load.
 */
#include "platform/ads/HouseAd.h"

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

HouseAd::HouseAd(AdNetwork& network, std::string adUnitId)
    : network_(network), adUnitId_(std::move(adUnitId)), id_(network.Register(*this)) {}

HouseAd::~HouseAd() {
    Retire();
}

void HouseAd::StartLoad(const AdRequest& request) {
    if (destroyed_) {
        return;
    }
    lastRequest_ = request;
    // Numbers start at 1, leaving 0 for none. If load 2 starts while 1 is pending, the answer to 1
    // no longer matches.
    const auto load = nextLoad_++;
    pendingLoad_ = load;
    AdNetwork* network = &network_;
    const auto id = id_;
    network_.Fetch(network_.settings().mobileAds, [network, id, load](const LoadOutcome& outcome) {
        if (auto* ad = network->Find(id)) {
            ad->FinishLoad(load, outcome);
        }
    });
}

void HouseAd::FinishLoad(std::uint64_t load, const LoadOutcome& outcome) {
    if (load != pendingLoad_) {
        return; // a newer load replaced this one
    }
    pendingLoad_ = 0;
    if (outcome.filled) {
        loaded_ = true;
        promotion_ = outcome.promotion;
        LoadSucceeded();
    } else {
        LoadFailed(outcome.message);
    }
}

void HouseAd::RaiseTo(AdNetwork& network, std::uint64_t id, std::function<void(HouseAd&)> event) {
    AdNetwork* net = &network;
    network.Raise([net, id, event = std::move(event)] {
        if (auto* ad = net->Find(id)) {
            event(*ad);
        }
    });
}

void HouseAd::Retire() {
    // Derived destructors retire before the base one does, so a repeat call must do nothing.
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    loaded_ = false;
    pendingLoad_ = 0;
    network_.Unregister(id_);
}

} // namespace engine::ads
