#pragma once

#include "menus/BusDetails.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Label.h"

#include <array>

namespace brindor {

// The recommended-bus panel on the level selection: it offers the bus the highlighted mission
// asks for, to buy with cash or to select, which then starts the mission. Enabled by the level
// selection when the panel first opens; the offer is chosen once per visit to the menu.
class RecommendationsScript : public engine::Component {
public:
    static inline int counter = 1; // the bus on offer

    std::array<BusDetails, 6> Bus{}; // the panel's own records; each object is a bus picture
    engine::GameObject* BusSelectButton = nullptr;
    engine::GameObject* PurchaseWithCashButton = nullptr;
    engine::Label* priceLabel = nullptr; // the offered bus's price, or that it is owned
    engine::Label* nameLabel = nullptr;
    engine::GameObject* shortOfCash = nullptr; // says why there is no buy button

    // The bus each mission's panel offers (index = mission - 1), 0 where it never opens.
    std::array<int, 50> OfferedBus{};

    void BuyBusButton();
    void SelectBusButton();
    void Refresh();

    void OnStart() override;
    void OnFrame() override;

private:
    engine::Sequence ChooseOffer();
};

} // namespace brindor
