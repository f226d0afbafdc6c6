#pragma once

#include "bus/ParkingBay.h"

namespace brindor {

// A parking bay that checks both ends of the bus: its bumper markers "Col1" and "Col2" must
// each have stood still inside (a speed reading below 0.5). A marker counts until it leaves
// at 0.5 or more. While not both count, the bar drains and the bay's highlight shows. It does
// not hold the countdown.
class OnFinalColliderScript : public ParkingBay {
public:
    bool frontIn() const { return col01; }
    bool backIn() const { return col02; }

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

private:
    bool col01 = false;
    bool col02 = false;
};

} // namespace brindor
