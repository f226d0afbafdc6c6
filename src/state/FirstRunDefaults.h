#pragma once

namespace brindor::defaults {

// The first-run values of the saved progress. Each is written lazily, by the component that
// first needs it, and only when its key is absent unless said otherwise.

// Splash start: FUEL = 1.0.
void AtSplashStart();
// Main menu creation: CASH = 1000, HEALTH = 1.0, FUEL = 1.0, BonusDay = 0. Returns true when
// BonusDay was absent (the daily bonus is then ready to claim).
bool AtMainMenuCreation();
// Main menu start: FIRSTIMEOBJECTIVE = 1, FUEL = 1.0; then, on every start, LEVEL01 ... LEVEL49
// = 1 so every mission is open.
void AtMainMenuStart();
// First-time set-up, while FirstTime != 1: DailyBonus = now, then FirstTime = 1.
void FirstTimeSetUp();
// Daily-gift first start, while PEHLIDAFA != 1: CLICKABLE = 1, PEHLIDAFA = 1.
void DailyGiftFirstStart();
// Mission manager creation and settings start: Control = 1.
void ControlMode();
// Garage start, every time: the first bus is owned.
void AtGarageStart();

inline constexpr int kStartingCash = 1000;

} // namespace brindor::defaults
