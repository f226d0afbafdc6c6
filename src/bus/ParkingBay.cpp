/*
 * Keeps the parking timer for the bays, whose frame steps call either FillFrame or DrainFrame.
 * Both move the timer by the frame's seconds and redraw the bar from it.
 */
#include "bus/ParkingBay.h"

#include "mission/General.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Sprite.h"

namespace brindor {

float ParkingBay::FrameSeconds() const {
    return gameObject().scene().runtime().clock().deltaTime();
}

void ParkingBay::ShowFill() {
    if (parkingBar) {
        // A timer at 2.5 s gives 2.5 / 5 = 0.5, a half-full bar.
        parkingBar->setFillAmount(parkingTimer / kParkingSeconds);
    }
}

void ParkingBay::FillFrame() {
    if (parkingSprite) {
        parkingSprite->SetActive(true);
    }
    if (effectOnParking) {
        effectOnParking->SetActive(false);
    }
    parkingTimer += FrameSeconds();
    ShowFill();
    if (parkingTimer >= kParkingSeconds) {
        if (parkingSprite) {
            parkingSprite->SetActive(false);
        }
        General::_gameComplete = true;
    }
}

void ParkingBay::DrainFrame() {
    parkingTimer -= FrameSeconds();
    if (parkingTimer <= 0) {
        // Clamped before the bar is redrawn: 0.01 s left less a 0.02 s frame shows 0, not a
        // negative fill.
        parkingTimer = 0;
        if (parkingSprite) {
            parkingSprite->SetActive(false);
        }
    }
    ShowFill();
}

} // namespace brindor
