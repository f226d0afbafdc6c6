#pragma once

#include "stops/CargoLoading.h"

namespace brindor {

// The cargo missions' loading bay at the port (on the bay object, `LoadingPlace`): the bus
// parks in it, the screen fades, the forklift loads the cargo with the lid open, and the
// drop-off bay comes on (see CargoLoading for the steps).
class LevelFourLoadingScript : public CargoLoading {
public:
    // The fade is over and the loading runs; reset whenever a loading bay becomes active.
    static inline bool _isLoaded = false;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    bool& LoadedFlag() override { return _isLoaded; }
};

} // namespace brindor
