#pragma once

namespace brindor::bus_hold {

// How stops and bays take the bus from the player and give it back. Each acts on the
// scene's mission manager (General::Instance()) and does nothing when there is none; a
// reference the scene lacks is skipped.

// The on-screen driving controls, the steering wheel and its view switched off and the
// minimap canvas disabled (the countdown is left alone).
void HideDrivingControls();
// The driving controls switched on, the steering wheel and its view too in wheel mode
// (stored `Control` 3), and the minimap canvas enabled.
void ShowDrivingControls();

// The countdown halted and the driving controls taken away: the bus is held at a stop.
void HoldBus();
// The countdown running again and the driving controls back; `releaseBody` also lets the
// bus's body move again after a freeze.
void HandBusBack(bool releaseBody = false);

// The bus's body pinned where it is, on every axis of position and rotation.
void FreezeBus();
// Its constraints cleared again.
void ReleaseBus();
// Whether the bus's body is pinned on every axis.
bool BusFrozen();

} // namespace brindor::bus_hold
