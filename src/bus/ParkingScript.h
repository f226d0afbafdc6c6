#pragma once

#include "bus/ParkingBay.h"

namespace brindor {

// A parking bay (or bus stand) the bus's body stands in: standing still inside (a speed
// reading below 0.5) counts as parked and holds the countdown; leaving at 1.0 or more ends
// that (leaving slower leaves it parked). Five seconds parked win the mission.
class ParkingScript : public ParkingBay {
public:
    static constexpr float kLeavingSpeed = 1.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;
};

} // namespace brindor
