#pragma once

#include "stops/CargoLoading.h"

namespace brindor {

// The cargo flow run from the bus itself (on the bus object): the bays are told apart by
// marker volumes, "Col1" and "Col2" at the two ends of the loading bay and "Col3" and "Col4"
// at the two ends of the drop-off bay. The bus is parked in a bay while it stands still in
// both of its markers; standing in the loading bay also holds the countdown. Its lid is set
// by the scene. Each frame: parking, fade, loading, unloading, then draining.
class BusFourScript : public CargoLoading {
public:
    static constexpr const char* kMarkers[4] = {"Col1", "Col2", "Col3", "Col4"};

    // Its own "loading runs" flag, reset when it becomes active.
    static inline bool _isLoaded = false;

    float ParkingTwoTimer = 0;

    void OnEnabled() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool marker(int i) const { return flags_[i]; }
    bool parkedUnloading() const { return _isParkedUnLoading; }

protected:
    bool& LoadedFlag() override { return _isLoaded; }
    void OnLoadingComplete() override;

private:
    int MarkerOf(const engine::Collider& other) const;

    bool flags_[4] = {}; // Col01 ... Col04
    bool _isParkedUnLoading = false;
    bool unloaded_ = false;
};

} // namespace brindor
