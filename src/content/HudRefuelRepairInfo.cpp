/*
 * Each frame, rewrites a section's coins line from the saved progress and shows or hides the
 * reason label by whether the coins cover the price.
 */
#include "content/HudRefuelRepairInfo.h"

#include "platform/scene/GameObject.h"
#include "platform/store/Progress.h"
#include "platform/ui/Label.h"
#include "state/Keys.h"

#include <string>

namespace brindor::content {

namespace {

// Assigns only when the text differs, so a label stays untouched on frames where nothing changed.
void SetText(engine::Label* label, const std::string& text) {
    if (label && label->text != text) {
        label->text = text;
    }
}

} // namespace

void HudRefuelRepairInfo::OnFrame() {
    auto& store = engine::Progress();
    const int coins = store.GetInt(keys::CASH);
    SetText(cash, "You have " + std::to_string(coins) + " coins");
    if (!reason) {
        return;
    }
    // Coins equal to the price are enough: at a price of 1000, 999 is short and 1000 is not.
    const bool short_ = coins < price;
    reason->gameObject().SetActive(short_);
    if (!short_) {
        return;
    }
    const std::string need = "Not enough coins: " + std::to_string(price) + " needed. ";
    if (offer == Offer::Repair) {
        SetText(reason, need + "Give up to end this mission; finished missions earn coins.");
    } else if (store.GetFloat(keys::FUEL) <= 0) {
        SetText(reason, need + "The tank is empty: close to end this mission; finished missions "
                               "earn coins.");
    } else {
        SetText(reason, need + "Close to drive on with the fuel you have.");
    }
}

} // namespace brindor::content
