/*
 * Runs the garage screen, where the player looks through the buses, buys them and picks one to
 * drive. `counter` is the bus on show, and the buttons and the tween callback all work on it.
 * Ownership is kept in the saved progress under each bus's key, and the price, name and buttons
 * are refreshed from there after a change. A step slides one bus out and the next in, and the end
 * of a slide starts the intro animation. The screen is left either to the levels, a short delay
 * after a choice, or back to the main menu.
 */
#include "menus/BusSelectionGUI.h"

#include "menus/DailyBonusGUI.h"
#include "menus/LevelsManager.h"
#include "menus/MenuAds.h"
#include "platform/store/Progress.h"
#include "platform/ui/GroupAlpha.h"
#include "state/Cash.h"
#include "state/Keys.h"

namespace brindor {

namespace {

// True only at full alpha, so a notice still fading in or out doesn't count; nor does a panel
// without a `GroupAlpha`.
bool FullyShown(const engine::Tween* panel) {
    if (!panel) {
        return false;
    }
    const auto* group = panel->gameObject().GetComponent<engine::GroupAlpha>();
    return group && group->alpha() == 1.0f;
}

// A notice on its way in or up: closing it must not leave it half faded.
bool ShownOrShowing(const engine::Tween* panel) {
    // The second half covers a notice just told to open, whose factor is still 0.
    return panel && (panel->factor() > 0 || (panel->isPlaying() && panel->forward()));
}

void SetActive(engine::GameObject* o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

void PlayOnce(engine::AudioSource* source, const engine::ClipRef& clip) {
    if (source && clip) {
        source->PlayOneShot(clip, 1);
    }
}

// Guards the indexing into `Bus`, as `counter` can be set from outside this code's own steps.
bool IsGarageBus(int index) {
    return index >= 0 && index < kGarageBuses;
}

} // namespace

bool IsOwned(const BusDetails& bus) {
    return !bus.BusName.empty() && engine::Progress().GetInt(bus.BusName) == 1;
}

// `PayCash` is tested last, so a bus that has no key or is already owned costs nothing, and
// ownership is written only once the payment has gone through.
bool BuyBus(const BusDetails& bus) {
    auto& store = engine::Progress();
    if (bus.BusName.empty() || IsOwned(bus) || !PayCash(bus.Price)) {
        return false;
    }
    store.SetInt(bus.BusName, 1);
    store.SetInt(keys::BUSUNLOCKED, store.GetInt(keys::BUSUNLOCKED) + 1);
    return true;
}

bool BusSelectionGUI::Owned(int index) const {
    return IsGarageBus(index) && IsOwned(Bus[std::size_t(index)]);
}

void BusSelectionGUI::OnStart() {
    // The first bus is marked as owned on every start, so there is always one to select, even on a
    // fresh save.
    engine::Progress().SetInt(Bus[0].BusName.empty() ? keys::BUS1 : Bus[0].BusName.c_str(), 1);
    auto& store = engine::Progress();
    // A stored choice that is no garage bus (an old or edited save) shows the first bus.
    counter = 0;
    if (store.HasKey(keys::SELECTEDBUS) && IsGarageBus(store.GetInt(keys::SELECTEDBUS))) {
        counter = store.GetInt(keys::SELECTEDBUS);
    }
    InformationUpdate();
    if (engine::PositionTween* t = Bus[std::size_t(counter)].tween) {
        t->PlayForward();
    }
}

void BusSelectionGUI::OnFrame() {
    auto& store = engine::Progress();
    if (cashGarageLabel) {
        cashGarageLabel->text = std::to_string(store.GetInt(keys::CASH));
    }
    if (FuelGarageSprite) {
        FuelGarageSprite->setFillAmount(store.GetFloat(keys::FUEL));
    }
    // The `IsOwned` test makes this happen once rather than every frame. The refresh is needed
    // because the bus given may be the one on show, still with its price and purchase button.
    if (DailyBonusGUI::Bus10 && !Bus[4].BusName.empty() && !IsOwned(Bus[4])) {
        store.SetInt(Bus[4].BusName, 1);
        InformationUpdate();
    }
    if (DailyBonusGUI::Bus25 && !Bus[5].BusName.empty() && !IsOwned(Bus[5])) {
        store.SetInt(Bus[5].BusName, 1);
        InformationUpdate();
    }
}

void BusSelectionGUI::InformationUpdate() {
    if (!IsGarageBus(counter)) {
        return;
    }
    const BusDetails& b = Bus[std::size_t(counter)];
    const bool owned = IsOwned(b);
    if (busPriceLabel) {
        busPriceLabel->text = owned ? " " : std::to_string(b.Price);
    }
    if (busNameLabel) {
        busNameLabel->text = b.shownName;
    }
    // Exactly one of the two buttons shows: purchase until the bus is owned, select afterwards.
    SetActive(PurchaseButton, !owned);
    SetActive(BusSelectButton, owned);
}

// `next` must be a valid index, as it isn't checked; `leaving` is, because `counter` may have been
// out of range. `counter` is set first since `InformationUpdate` reads it.
void BusSelectionGUI::Step(int next, int leaving) {
    counter = next;
    if (IsGarageBus(leaving)) {
        BusDetails& gone = Bus[std::size_t(leaving)];
        if (gone.tween) {
            gone.tween->PlayBackward();
        }
        if (gone.animator) {
            // Stays off until the bus is shown again and `OnTweenFinished` restarts its intro.
            gone.animator->setEnabled(false);
        }
    }
    if (engine::PositionTween* t = Bus[std::size_t(counter)].tween) {
        t->PlayForward();
    }
    InformationUpdate();
    // The notice was about the bus just left, so it closes with the step.
    if (FullyShown(notEnoughCashPanel)) {
        notEnoughCashPanel->PlayBackward();
    }
}

// The carousel runs 0 -> 1 -> ... -> 4 -> 0. A garage opened on the sixth bus (index 5, which
// only the daily bonus gives) steps on to the ends of the carousel.
void BusSelectionGUI::Next() {
    // With five carousel buses, 3 goes to 4, while both 4 and 5 go to 0.
    if (counter >= kCarouselBuses - 1 || counter < 0) {
        Step(0, counter);
    } else {
        Step(counter + 1, counter);
    }
}

void BusSelectionGUI::Previous() {
    // With five carousel buses, 0 and 5 both go to 4.
    if (counter <= 0 || counter >= kCarouselBuses) {
        Step(kCarouselBuses - 1, counter);
    } else {
        Step(counter - 1, counter);
    }
}

// Acts on the bus on show when a slide ends, not on the tween that ended. The intro is set before
// the animator is enabled, so it doesn't resume its old pose.
void BusSelectionGUI::OnTweenFinished() {
    if (!IsGarageBus(counter)) {
        return;
    }
    BusDetails& b = Bus[std::size_t(counter)];
    if (b.animator) {
        b.animator->Play(b.introState, 0);
        b.animator->setEnabled(true);
    }
}

void BusSelectionGUI::BusPurchaseButton() {
    if (!IsGarageBus(counter)) {
        return;
    }
    const BusDetails& b = Bus[std::size_t(counter)];
    if (IsOwned(b)) {
        return;
    }
    // Checked before `BuyBus`, whose false doesn't tell why it failed, so that lack of cash can
    // open the notice. Cash equal to the price is enough.
    if (engine::Progress().GetInt(keys::CASH) < b.Price) {
        if (notEnoughCashPanel) {
            notEnoughCashPanel->PlayForward();
        }
        return;
    }
    if (BuyBus(b)) {
        PlayOnce(audioSource, audioClipBuy);
    }
    InformationUpdate();
}

void BusSelectionGUI::SelectBusButton() {
    menuads::IfAllowed(&AdsManager::HideBannerTop);
    menuads::IfAllowed(&AdsManager::HideBannerBottom);
    // `selecting_` ignores further presses during the delay, which would otherwise queue a second
    // handover.
    if (!Owned(counter) || selecting_) {
        return;
    }
    // Saved at once, not after the delay, so the choice stands even if the player goes back
    // meanwhile.
    engine::Progress().SetInt(keys::SELECTEDBUS, counter);
    PlayOnce(audioSource, audioClipSelect);
    selecting_ = true;
    Invoke(
        [this] {
            // Cleared before the early return, or the select button would stay dead after going
            // back.
            selecting_ = false;
            if (!enabled()) {
                return; // the player went back to the menu meanwhile
            }
            if (busGaragePanel) {
                busGaragePanel->PlayBackward();
            }
            setEnabled(false);
            SetActive(busGarage, false);
            SetActive(Buses, false);
            if (levelsPanel) {
                levelsPanel->PlayForward();
            }
            if (levelsManager) {
                levelsManager->setEnabled(true);
            }
        },
        kSelectDelay);
}

void BusSelectionGUI::BackButton() {
    if (busGaragePanel) {
        busGaragePanel->PlayBackward();
    }
    // This also calls off a pending handover to the levels, which checks `enabled()` when its
    // delay ends.
    setEnabled(false);
    SetActive(busGarage, false);
    SetActive(Buses, false);
    if (mainMenuPanel) {
        mainMenuPanel->PlayForward();
    }
    CloseEnoughCashPanel();
    // The hides come before the show; the other order would take down the top banner just asked
    // for.
    menuads::Call(&AdsManager::HideBannerTop);
    menuads::Call(&AdsManager::HideBannerBottom);
    menuads::IfAllowed(&AdsManager::ShowBannerTop);
}

void BusSelectionGUI::CloseEnoughCashPanel() {
    if (ShownOrShowing(notEnoughCashPanel)) {
        notEnoughCashPanel->PlayBackward();
    }
}

} // namespace brindor
