/*
 * Picks the bus the recommendation panel offers and keeps its buttons and labels in step with cash
 * and ownership. OnStart shows bus 1 at once, and ChooseOffer may replace it a frame later from
 * the stored mission. The static counter carries the choice to Refresh and both button handlers,
 * which check it against Bus before indexing.
 */
#include "menus/RecommendationsScript.h"

#include "menus/BusSelectionGUI.h"
#include "menus/LevelsManager.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

namespace brindor {

namespace {

// 0 marks a mission without an offer, so bus 0 is never recommended.
bool Offerable(int bus) {
    return bus >= 1 && bus < kCarouselBuses;
}

} // namespace

void RecommendationsScript::OnStart() {
    counter = 1;
    Refresh();
    StartSequence(ChooseOffer());
}

engine::Sequence RecommendationsScript::ChooseOffer() {
    co_await engine::NextFrame{};
    // A stored mission that is not one (an old or edited save) keeps the first offer.
    const int n = engine::Progress().GetInt(keys::Level);
    // Missions count from 1, so Level 7 reads OfferedBus[6]; the range test must come first to
    // keep the index valid.
    if (n >= 1 && n <= kMenuMissions && Offerable(OfferedBus[std::size_t(n - 1)])) {
        counter = OfferedBus[std::size_t(n - 1)];
        for (std::size_t i = 0; i < Bus.size(); ++i) {
            if (Bus[i].object) {
                Bus[i].object->SetActive(int(i) == counter);
            }
        }
    }
    Refresh();
}

void RecommendationsScript::OnFrame() {
    Refresh();
}

void RecommendationsScript::Refresh() {
    if (counter < 0 || counter >= int(Bus.size())) {
        return;
    }
    const BusDetails& b = Bus[std::size_t(counter)];
    const bool owned = IsOwned(b);
    // The three conditions exclude each other: at price 500, cash 500 shows the buy button and 499
    // the shortage notice, while an owned bus shows the select button.
    if (BusSelectButton) {
        BusSelectButton->SetActive(owned);
    }
    const bool affordable = engine::Progress().GetInt(keys::CASH) >= b.Price;
    if (PurchaseWithCashButton) {
        PurchaseWithCashButton->SetActive(!owned && affordable);
    }
    if (shortOfCash) {
        shortOfCash->SetActive(!owned && !affordable);
    }
    if (priceLabel) {
        priceLabel->text = owned ? "OWNED" : std::to_string(b.Price);
    }
    if (nameLabel) {
        nameLabel->text = b.shownName;
    }
}

void RecommendationsScript::BuyBusButton() {
    if (counter >= 0 && counter < int(Bus.size())) {
        BuyBus(Bus[std::size_t(counter)]);
    }
    Refresh();
}

void RecommendationsScript::SelectBusButton() {
    if (counter < 0 || counter >= int(Bus.size()) || !IsOwned(Bus[std::size_t(counter)])) {
        return;
    }
    // Stored before moving on, because the gameplay scene reads SELECTEDBUS when it is created.
    engine::Progress().SetInt(keys::SELECTEDBUS, counter);
    if (LevelsManager* levels = LevelsManager::Instance()) {
        levels->NoThanksButton();
    }
}

} // namespace brindor
