#pragma once

#include "menus/BusDetails.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"

#include <array>

namespace brindor {

class LevelsManager;

inline constexpr int kGarageBuses = 6;
inline constexpr int kCarouselBuses = 5; // the carousel shows indices 0-4

// The garage: one bus at a time in the 3D set, stepped through with next and previous, bought
// with cash and selected to drive, which leads on to the level selection. Enabled only while
// the garage is in use; the scene builder fills its references.
class BusSelectionGUI : public engine::Component {
public:
    static inline int counter = 0; // the bus on show; the garage camera follows it

    std::array<BusDetails, kGarageBuses> Bus{};
    engine::Label* cashGarageLabel = nullptr;
    engine::Sprite* FuelGarageSprite = nullptr;
    engine::Label* busPriceLabel = nullptr;
    engine::Label* busNameLabel = nullptr; // the shown bus's name
    engine::Tween* notEnoughCashPanel = nullptr;
    engine::GameObject* PurchaseButton = nullptr;
    engine::GameObject* BusSelectButton = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::ClipRef audioClipBuy, audioClipSelect;

    // The menu's panels this one hands over to (the same ones the main menu holds).
    engine::Tween* busGaragePanel = nullptr;
    engine::GameObject* busGarage = nullptr;
    engine::GameObject* Buses = nullptr;
    engine::Tween* levelsPanel = nullptr;
    LevelsManager* levelsManager = nullptr;
    engine::Tween* mainMenuPanel = nullptr;

    static constexpr float kSelectDelay = 1.0f; // game seconds from select to level selection

    void Next();
    void Previous();
    void BusPurchaseButton();
    void SelectBusButton();
    void BackButton();
    void CloseEnoughCashPanel();
    // The end of a bus model's slide into view: its intro animation starts.
    void OnTweenFinished();
    void InformationUpdate();

    bool Owned(int index) const;

    void OnStart() override;
    void OnFrame() override;

private:
    void Step(int next, int leaving);
    bool selecting_ = false;
};

// Buys garage bus `bus` for its price when the cash covers it: the cash goes down, the bus is
// owned and the purchase counted, all in the same frame. False (and nothing written) when the
// cash is short or the bus is owned already.
bool BuyBus(const BusDetails& bus);
// Whether a bus record's key says it is owned.
bool IsOwned(const BusDetails& bus);

} // namespace brindor
