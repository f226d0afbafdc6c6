#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Sprite;
}

namespace brindor {

// What the two kinds of parking bay share: the parking timer, the HUD's parking display and
// its fill bar, and the bay's highlight. The bar fills over kParkingSeconds of standing still
// and drains at the same rate, never below empty; a full bar wins the mission.
class ParkingBay : public engine::Component {
public:
    static constexpr float kParkingSeconds = 5;
    static constexpr float kStandingStill = 0.5f; // below this speed reading the bus stands

    float parkingTimer = 0;
    engine::GameObject* parkingSprite = nullptr;
    engine::Sprite* parkingBar = nullptr;
    engine::GameObject* effectOnParking = nullptr;

    bool parked() const { return _parked; }

protected:
    // One frame of the bus counting as parked: the display shows and fills; full, it wins.
    void FillFrame();
    // One frame of it not: the bar drains, and the display goes once it is empty.
    void DrainFrame();
    float FrameSeconds() const;
    void ShowFill();

    bool _parked = false;
};

} // namespace brindor
