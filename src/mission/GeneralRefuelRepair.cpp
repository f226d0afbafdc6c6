// Refuel and repair during a mission: the panel with its refuel and damage sections, paying
// for them in cash, the free hooks the video offers use, and the five-second workshop repair.
#include "mission/BusReadings.h"
#include "mission/General.h"
#include "mission/SceneSwitches.h"
#include "mission/SoundManager.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "state/Cash.h"
#include "state/Keys.h"

namespace brindor {

using namespace switches;

namespace {

constexpr const char* kNoFuelToast = "Sorry! No Fuel Availabel In Bus Tank Kindly Refill!";
constexpr const char* kNoCashToast = "Sorry! You Have No Cash Available!";
constexpr const char* kTankEmptyText = "Your Fuel Tank is Empty!";
constexpr const char* kWreckedText = "Your Bus is Severely Damaged!";

void Toast(const char* text) {
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().ShowToast(text);
    }
}

// The damage announcement may be made again.
void RearmDamageAnnouncement() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->_damageAlreadyPlayed = false;
    }
}

// Pays `price` from the cash balance; false (and nothing spent) when there is not enough.
bool Pay(int price) {
    return PayCash(price);
}

} // namespace

engine::GameObject* General::DamagedModel() const {
    const int bus = engine::Progress().GetInt(keys::SELECTEDBUS);
    const int mission = engine::Progress().GetInt(keys::Level);
    const bool cargoMission = mission == 4 || mission == 20 || mission == 36;
    if (bus >= 0 && bus <= 4) {
        return DamagedBus[cargoMission ? 5 : bus];
    }
    if (bus == 5) {
        return DamagedBus[5];
    }
    return nullptr;
}

void General::OpenRefuelSection() {
    Hide(SpeedPanel);
    Show(BusRepairOrFillPanel);
    Show(FuelContainer);
    Hide(mainContainer);
    HideDrivingControls();
    SetActive(FillFuelWithCashButton, engine::Progress().GetInt(keys::CASH) >= kRefuelPrice);
}

void General::OpenDamageSection() {
    once2 = true;
    Hide(SpeedPanel);
    Show(BusRepairOrFillPanel);
    Show(DamageContainer);
    Hide(mainContainer);
    HideDrivingControls();
}

void General::FuelBarButton() {
    gamePlay = true;
    ResetReverse();
    OpenRefuelSection();
}

void General::FillFuelButton() {
    if (once) {
        return; // the mission is decided: nothing is bought under its end screen
    }
    if (!Pay(kRefuelPrice)) {
        Toast(kNoFuelToast);
        return;
    }
    _fillFuel = true;
    RearmDamageAnnouncement();
}

void General::FillFuel() {
    _fillFuel = true;
}

void General::ApplyGrantedRefuel() {
    if (!_fillFuel) {
        return;
    }
    _fillFuel = false;
    auto& store = engine::Progress();
    const float fuel = store.GetFloat(keys::FUEL) + kRefuelAmount; // no cap
    store.SetFloat(keys::FUEL, fuel);
    BusReadings::fuel = fuel;

    gameObject().scene().runtime().clock().setTimeScale(1);
    SetEnabled(fuelBarBlink, false);
    if (fuelBar) {
        fuelBar->setAlpha(1);
    }
    if (AlarmSound1) {
        AlarmSound1->setVolume(0);
    }
    SetActive(FuelWarning, false);
    gamePlay = false;

    Hide(BusRepairOrFillPanel);
    Hide(FuelContainer);
    Show(mainContainer);
    Show(mainPanel);
    SetEnabled(miniMapCanvas, true);
    RestoreDrivingControls();
    once2 = false;
}

void General::CloseFuelRefillPanel() {
    if (once) {
        return; // an end screen has started: it stays the load's only one
    }
    Hide(BusRepairOrFillPanel);
    Hide(FuelContainer);
    if (engine::Progress().GetFloat(keys::FUEL) > 0) {
        Show(mainPanel);
        Show(mainContainer);
        SetEnabled(miniMapCanvas, true);
        RestoreDrivingControls();
        gamePlay = false;
        return;
    }
    // An empty tank and no refuel: the mission is lost. This starts the one end screen of
    // the load, so no later outcome or panel comes over it.
    once2 = false;
    once = true;
    StartSequence(GameOverScreen());
    if (failReasonText) {
        failReasonText->text = kTankEmptyText;
    }
}

void General::RepairBusButton() {
    if (once) {
        return;
    }
    if (!Pay(kRepairPrice)) {
        Toast(kNoCashToast);
        return;
    }
    GrantRepair();
}

void General::GrantRepair() {
    SetActive(DamagedModel(), true);
    _aboutToRepair = true;
}

void General::RepairProgress() {
    if (_aboutToRepair) {
        // Into the workshop: the damaged model under the garage camera.
        Hide(DamageContainer);
        Show(DamageRepairContainer);
        SetActive(activePlayerCamera, false);
        SetActive(BusGarage, true);
        SetActive(BusGarageCamera, true);
        _aboutToRepair = false;
        _isRepairing = true;
    }
    if (!_isRepairing) {
        return;
    }
    repairingTimer += gameObject().scene().runtime().clock().deltaTime();
    if (BusRepairBar) {
        BusRepairBar->setFillAmount(repairingTimer / kRepairSeconds);
    }
    if (repairingTimer >= kRepairSeconds) {
        Hide(DamageRepairContainer);
        Show(CongratulationsContainer);
        _aboutToRepair = false;
        _isRepairing = false;
        repairingTimer = 0;
    }
}

void General::CloseCongratulationsRepairButton() {
    if (once) {
        return; // no driving back under an end screen
    }
    BusReadings::health = 1.0f;
    if (healthBar) {
        healthBar->setFillAmount(1.0f);
    }
    Hide(CongratulationsContainer);
    SetActive(BusGarage, false);
    SetActive(BusGarageCamera, false);
    SetActive(activePlayerCamera, true);
    SetEnabled(miniMapCanvas, true);
    SetActive(cfCanvas, true);
    RearmDamageAnnouncement();
    if (engine::Progress().GetInt(keys::Control) == 3) {
        SetActive(steeringControl, true);
        SetActive(touchGuiCamera, true);
    }
    Show(mainPanel);
    Show(mainContainer);
    once2 = false;
    gamePlay = false;
    SetActive(DamagedModel(), false);
}

void General::CloseDamageRepairPanel() {
    if (once) {
        return;
    }
    // The repair is declined: the mission is lost, and this is the load's one end screen.
    once2 = false;
    once = true;
    Hide(BusRepairOrFillPanel);
    Hide(DamageContainer);
    StartSequence(GameOverScreen());
    if (failReasonText) {
        failReasonText->text = kWreckedText;
    }
}

} // namespace brindor
