// The refuel and repair panel. The panel itself draws nothing and blocks nothing: each of its
// sections has its own veil and card, so the panel can stay "shown" after a repair (the
// repair path hides only its sections) without covering the HUD.
#include "content/HudParts.h"
#include "content/HudRefuelRepairInfo.h"
#include "content/HudWidgets.h"
#include "platform/input/DefaultButton.h"

namespace brindor::content::hud {

namespace {

// With the card 340 high, the stack fits without overlap: offer 86 to 136, reason 142 to 198,
// coins 200 to 236, and buttons 248 to 308 (32 up from the foot).
constexpr glm::vec2 kCardSize{580, 340};
// Two of these sit side by side on a card 580 wide: inset 48 from each edge, they cover 48 to 268
// and 312 to 532, which leaves a gap of 44.
constexpr glm::vec2 kChoiceButton{220, 60};

// Makes one hidden section filling the panel and stores its fade tween through `tween`, a
// reference to a pointer in General, which is how General reaches the section afterwards. Pass
// `veiled` as false where the view underneath has to stay visible.
engine::GameObject& Section(engine::GameObject& panel, const char* name, engine::Tween*& tween,
                            bool veiled = true) {
    engine::GameObject& section = Group(panel, name);
    tween = &FadePanel(section);
    if (veiled) {
        Backdrop(section);
    }
    // The veil goes in before the caller adds a card, so the card is drawn over it.
    return section;
}

// The coins line and the reason a paid choice is missing, between the offer and the buttons.
void AddInfo(engine::GameObject& section, engine::GameObject& card,
             HudRefuelRepairInfo::Offer offer, int price) {
    // The component sits on the section but writes to labels on the card, so both labels have to
    // live as long as the section does. The card being the section's child sees to that.
    auto& info = section.AddComponent<HudRefuelRepairInfo>();
    info.offer = offer;
    info.price = price;
    info.reason =
        &Text(card, "Reason", {{0.5f, 0}, {0, 142}, {520, 56}}, "", font::kCaption, colour::kAmber);
    // Off until the component's first frame compares the coins with the price, so an empty reason
    // line isn't shown before then.
    info.reason->gameObject().SetActive(false);
    info.cash =
        &Text(card, "Cash", {{0.5f, 0}, {0, 200}, {520, 36}}, "", font::kCaption, colour::kDimText);
}

} // namespace

// Builds the sections under one fading panel and fills General's pointers to them. The button
// handlers hold `g` by reference, so General has to outlive these widgets.
void BuildRefuelRepairPanel(engine::GameObject& root, General& g) {
    engine::GameObject& panel = Group(root, "BusRepairOrFillPanel");
    g.BusRepairOrFillPanel = &FadePanel(panel);

    {
        engine::GameObject& section = Section(panel, "FuelContainer", g.FuelContainer);
        engine::GameObject& card = Card(section, kCardSize, "REFUEL", colour::kAmber);
        Text(card, "Offer", {{0.5f, 0}, {0, 86}, {520, 50}}, "Fill 25 litres for 1000 coins",
             font::kBody);
        // The component compares against this constant, while the offer text above spells its
        // amount out by hand, so a new price has to be changed in both places.
        AddInfo(section, card, HudRefuelRepairInfo::Offer::Refuel, General::kRefuelPrice);
        engine::Button& fill = Press(
            card, "FillFuelWithCashButton", {{0, 1}, {48, -32}, kChoiceButton}, "REFUEL",
            "FillFuelButton", [&g] { g.FillFuelButton(); }, colour::kPositive);
        // General gets the object rather than the button, so the whole widget, caption included,
        // can be switched on or off.
        g.FillFuelWithCashButton = &fill.gameObject();
        engine::Button& close = Press(
            card, "CloseFuelRefillPanel", {{1, 1}, {-48, -32}, kChoiceButton}, "CLOSE",
            "CloseFuelRefillPanel", [&g] { g.CloseFuelRefillPanel(); }, colour::kNeutral);
        // Order matters: Enter takes REFUEL first and falls to CLOSE when REFUEL can't be pressed.
        section.AddComponent<engine::DefaultButton>().choices = {&fill, &close};
    }
    {
        engine::GameObject& section = Section(panel, "DamageContainer", g.DamageContainer);
        engine::GameObject& card = Card(section, kCardSize, "BUS WRECKED", colour::kRed);
        Text(card, "Offer", {{0.5f, 0}, {0, 86}, {520, 50}}, "Repair your bus for 1000 coins",
             font::kBody);
        AddInfo(section, card, HudRefuelRepairInfo::Offer::Repair, General::kRepairPrice);
        // Only REPAIR is offered to Enter. GIVE UP is left out, so it takes a deliberate press to
        // abandon the bus.
        section.AddComponent<engine::DefaultButton>().choices = {&Press(
            card, "RepairBusButton", {{0, 1}, {48, -32}, kChoiceButton}, "REPAIR",
            "RepairBusButton", [&g] { g.RepairBusButton(); }, colour::kPositive)};
        Press(
            card, "CloseDamageRepairPanel", {{1, 1}, {-48, -32}, kChoiceButton}, "GIVE UP",
            "CloseDamageRepairPanel", [&g] { g.CloseDamageRepairPanel(); }, colour::kNegative);
    }
    {
        // Over the workshop view: a strip at the foot of the screen with the progress bar.
        engine::GameObject& section =
            Section(panel, "DamageRepairContainer", g.DamageRepairContainer, false);
        auto& strip =
            Box(section, "Strip", {{0.5f, 1}, {0, -40}, {640, 120}}, colour::kCard, "panel");
        Text(strip.gameObject(), "Text", {{0.5f, 0}, {0, 12}, {600, 40}}, "REPAIRING YOUR BUS",
             font::kBody);
        // The track shares the bar's place and size and is made first, so it shows through behind
        // the part not yet filled.
        Box(strip.gameObject(), "Track", {{0.5f, 1}, {0, -24}, {560, 28}}, colour::kTrack,
            "bar_track");
        g.BusRepairBar = &Box(strip.gameObject(), "BusRepairBar", {{0.5f, 1}, {0, -24}, {560, 28}},
                              colour::kGreen, "bar_fill");
        // Filling sideways from 0 lets progress be shown by the fill amount alone, with no change
        // to the bar's size.
        g.BusRepairBar->fillMethod = engine::FillMethod::Horizontal;
        g.BusRepairBar->setFillAmount(0);
    }
    {
        engine::GameObject& section =
            Section(panel, "CongratulationsContainer", g.CongratulationsContainer);
        engine::GameObject& card = Card(section, kCardSize, "REPAIRED", colour::kGreen);
        Text(card, "Text", {{0.5f, 0}, {0, 100}, {520, 80}}, "Your bus is as good as new",
             font::kBody);
        // A single button, centred by its 0.5 corner and also the one Enter presses.
        section.AddComponent<engine::DefaultButton>().choices = {&Press(
            card, "CloseCongratulationsRepairButton", {{0.5f, 1}, {0, -32}, kChoiceButton},
            "DRIVE ON", "CloseCongratulationsRepairButton",
            [&g] { g.CloseCongratulationsRepairButton(); }, colour::kPositive)};
    }
    {
        engine::GameObject& section =
            Section(panel, "RewardedAdFailContainer", g.RewardedAdFailContainer);
        // This card only carries a message and has no button, so hiding it is up to whoever holds
        // its tween in General.
        engine::GameObject& card = Card(section, kCardSize, "NO VIDEO", colour::kAmber);
        Text(card, "Text", {{0.5f, 0}, {0, 100}, {520, 80}}, "No video is available right now",
             font::kBody);
    }
}

} // namespace brindor::content::hud
