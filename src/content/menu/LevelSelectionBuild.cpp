/*
 * Builds the mission screen: a grid of mission buttons, a card with the chosen mission's
 * objective, a bottom bar with PLAY and a legend, and a notice that offers a better bus.
 * BuildLevelSelection first prepares the texts of every mission in LevelsManager, then the
 * builders create the widgets and hand that component pointers to them. Presses go back to
 * LevelsManager or, for buying and selecting the offered bus, to RecommendationsScript. Missions
 * are numbered from 1 while the arrays start at 0, a shift that runs through the whole file. Both
 * components start disabled.
 */
#include "content/menu/LevelSelectionBuild.h"

#include "content/HudWidgets.h"
#include "content/menu/MenuParts.h"
#include "mission/MissionTable.h"
#include "platform/input/DefaultButton.h"
#include "platform/input/HitTest.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Typewriter.h"

#include <string>

namespace brindor::content::menu {

using namespace hud;

namespace {

constexpr int kColumns = 10;
constexpr float kCell = 78;
// Pitch less cell leaves a gap of 10 pixels between neighbouring buttons.
constexpr float kPitch = 88;
constexpr glm::vec2 kGridOrigin{40, 118};
// The grid ends at 40 + 870 = 910, so the card starts 34 pixels after it and ends at 1252 of the
// panel's 1280.
constexpr float kCardLeft = 944;
constexpr float kCardWidth = 308;
constexpr float kTypingRate = 40;    // letters a second
constexpr int kCarouselPictures = 5; // the panel offers buses 1-4

// Alpha is left alone, so a dimmed face gets darker without becoming see-through.
glm::vec4 Dim(glm::vec4 c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// A lock over a mission button: a dark veil with a padlock drawn from shapes.
engine::Sprite& LockOverlay(engine::GameObject& button) {
    engine::Sprite& veil = Box(button, "Lock", {{0.5f, 0.5f}, {0, 0}, {kCell, kCell}},
                               {0.02f, 0.03f, 0.06f, 0.78f}, "rounded");
    engine::GameObject& lock = veil.gameObject();
    Box(lock, "Shackle", {{0.5f, 0.5f}, {0, -8}, {20, 20}}, colour::kDimText, "ring");
    // The body comes after the ring and covers its foot: the ring spans -18 to 2 and the body -4
    // to 16, which leaves an arch standing above the body.
    Box(lock, "Body", {{0.5f, 0.5f}, {0, 6}, {26, 20}}, colour::kDimText, "rounded");
    // The lock takes the presses of a button that is not open yet.
    lock.AddComponent<engine::PointerBlocker>();
    // The veil stands for the whole lock, since the padlock's shapes and the pointer blocker hang
    // on its object.
    return veil;
}

// Makes the button of mission n, counted from 1, and registers its parts with the manager under i
// = n - 1. The column is the remainder and the row the quotient of i by ten. Mission 13 gives i =
// 12, column 2 and row 1, so its centre is at 88 * 2 + 39 = 215 across and 88 + 39 = 127 down.
void BuildMissionButton(engine::GameObject& grid, LevelsManager& levels, const GameData& data,
                        int n) {
    const int i = n - 1;
    const MissionKind kind = data.levelSelection[std::size_t(i)].kind;
    const glm::vec2 centre = {kPitch * float(i % kColumns) + 0.5f * kCell,
                              kPitch * float(i / kColumns) + 0.5f * kCell};
    // The centre is kept, not a corner, so that the larger highlight can sit evenly round a button
    // at the same point.
    levels.AllBtnRects[std::size_t(i)] = centre;
    std::string name = "L"; // in two steps: GCC 12 warns falsely on "L" + to_string
    name += std::to_string(n);
    engine::Sprite& face = Box(grid, name.c_str(), {{0, 0}, centre, {kCell, kCell}},
                               Dim(KindColour(kind), 0.55f), "button");
    // The position passed to Box is the centre, so the pivot has to be the middle too, or the
    // button would be off by half a cell.
    face.gameObject().GetComponent<engine::RectLayout>()->pivot = {0.5f, 0.5f};
    levels.UnSelectedButton[std::size_t(i)] = &face;
    engine::GameObject& b = face.gameObject();
    // n is captured by value because it is gone when the press comes; levels by reference, as the
    // component sits on the panel that holds this button.
    b.AddComponent<engine::Button>().AddListener(name, [&levels, n] { levels.L(n); });
    Text(b, "Number", {{0, 0}, {8, 4}, {50, 34}}, std::to_string(n), font::kBody, colour::kText,
         engine::TextAlign::Left);
    Text(b, "Kind", {{1, 1}, {-6, -2}, {40, 40}}, KindGlyph(kind), 30,
         glm::mix(KindColour(kind), glm::vec4(1), 0.65f));
    engine::GameObject& done =
        Box(b, "Done", {{1, 0}, {10, -10}, {36, 36}}, colour::kGreen, "icon_check").gameObject();
    done.SetActive(false);
    levels.DoneMark[std::size_t(i)] = &done;
    if (n >= 2) {
        // Mission 1 has no lock, so this array is shifted by one more: mission 2 uses Lock[0].
        // Made last, the veil lies over the number, the picture and the tick.
        levels.Lock[std::size_t(n - 2)] = &LockOverlay(b);
    }
}

void BuildGrid(engine::GameObject& panel, LevelsManager& levels, const GameData& data) {
    engine::GameObject& container = Group(panel, "buttonsContainer");
    levels.buttonsContainer = &FadePanel(container, true);
    // Ten columns and five rows make 870 by 430, the same height as the objective card. The box
    // has room for 50 missions; more would run out below it.
    const float width = kPitch * (kColumns - 1) + kCell;
    const float height = kPitch * 4 + kCell;
    engine::GameObject& grid = Node(container, "Missions", {{0, 0}, kGridOrigin, {width, height}});
    // The highlight sits behind the buttons, a gold rim round the chosen one.
    engine::Sprite& rim =
        Box(grid, "SelectedRect", {{0, 0}, levels.AllBtnRects[0], {kCell + 16, kCell + 16}},
            colour::kAmber, "rounded");
    // Centred like the buttons. At 94 pixels it shows 8 on each side of a 78 pixel cell, which
    // fits in the 10 pixel gap without touching the neighbours.
    rim.gameObject().GetComponent<engine::RectLayout>()->pivot = {0.5f, 0.5f};
    levels.SelectedRect = &rim.gameObject();
    for (int n = 1; n <= kMenuMissions; ++n) {
        BuildMissionButton(grid, levels, data, n);
    }
}

void BuildObjectiveCard(engine::GameObject& panel, LevelsManager& levels, LevelSelection& out) {
    engine::GameObject& container = Group(panel, "objectiveContainer");
    levels.objectiveContainer = &FadePanel(container, true);
    engine::GameObject& card =
        Box(container, "ObjectiveCard", {{0, 0}, {kCardLeft, 118}, {kCardWidth, 430}},
            colour::kCard, "panel")
            .gameObject();
    levels.missionTitle = &Text(card, "MissionTitle", {{0.5f, 0}, {0, 16}, {kCardWidth - 24, 44}},
                                "MISSION 1", font::kTitle - 8, colour::kAmber);
    levels.missionKind = &Text(card, "MissionKind", {{0.5f, 0}, {0, 62}, {kCardWidth - 24, 30}}, "",
                               font::kCaption, colour::kDimText);
    Box(card, "Rule", {{0.5f, 0}, {0, 100}, {kCardWidth - 40, 2}}, colour::kTrack, "solid");
    engine::Label& objective =
        Text(card, "ObjectiveText", {{0.5f, 0}, {0, 112}, {kCardWidth - 36, 200}}, "", 24,
             colour::kText, engine::TextAlign::Left);
    // At this rate an objective of 80 letters takes two seconds to type. The component sits on the
    // label's own object, and the panel's finished callback starts the typing.
    objective.gameObject().AddComponent<engine::Typewriter>(kTypingRate);
    levels.ObjectiveText = &objective;
    out.objectiveText = &objective;
    levels.missionDetails =
        &Text(card, "MissionDetails", {{0.5f, 1}, {0, -16}, {kCardWidth - 24, 60}}, "",
              font::kCaption, colour::kDimText);
}

void BuildBottom(engine::GameObject& panel, LevelsManager& levels) {
    engine::GameObject& container = Group(panel, "bottomContainer");
    levels.bottomContainer = &FadePanel(container, true);
    // The keyboard and pad focus opens on play: one Enter starts the highlighted mission.
    panel.AddComponent<engine::DefaultButton>().choices.push_back(&Press(
        container, "SelectMissionButton", {{0, 0}, {kCardLeft, 566}, {kCardWidth, 76}}, "PLAY",
        "SelectMissionButton", [&levels] { levels.SelectMissionButton(); }, colour::kPositive));
    // What the pictures mean, along the foot of the grid.
    engine::GameObject& legend =
        Node(container, "Legend", {{0, 0}, {kGridOrigin.x, 574}, {870, 40}});
    const MissionKind kinds[] = {MissionKind::Drive, MissionKind::Ring,  MissionKind::Parking,
                                 MissionKind::Stop,  MissionKind::Cargo, MissionKind::Caution};
    float x = 0;
    for (MissionKind k : kinds) {
        // About 12 canvas pixels a letter at the caption size.
        const float width = 12.5f * float(std::string_view(KindName(k)).size());
        Text(legend, "Glyph", {{0, 0.5f}, {x, 0}, {30, 36}}, KindGlyph(k), 26, KindColour(k));
        Text(legend, "Name", {{0, 0.5f}, {x + 32, 0}, {width, 36}}, KindName(k), font::kCaption,
             colour::kDimText, engine::TextAlign::Left);
        // Advances past the picture's 32 pixels, the name and a gap of 10: "RINGS" takes 32 + 62.5
        // + 10 = 104.5. The six names have 43 letters, so x ends at 789.5 and the "WON" text at
        // 901.5, or 941.5 on the panel. PLAY starts at 944, so a longer name would run into it.
        x += 32 + width + 10;
    }
    Box(legend, "DoneGlyph", {{0, 0.5f}, {x, 0}, {26, 26}}, colour::kGreen, "icon_check");
    Text(legend, "DoneName", {{0, 0.5f}, {x + 32, 0}, {80, 36}}, "WON", font::kCaption,
         colour::kDimText, engine::TextAlign::Left);

    engine::GameObject& hint =
        Box(container, "LevelFirstObjective", {{0, 0}, {kGridOrigin.x, 622}, {870, 50}},
            {0.95f, 0.7f, 0.1f, 0.9f}, "badge")
            .gameObject();
    Text(hint, "Text", {{0.5f, 0.5f}, {0, 0}, {840, 44}},
         "New here? Tap mission 1 to read its objective, then press PLAY.", font::kCaption + 2,
         {0.1f, 0.08f, 0.02f, 1});
    levels.LevelFirstObjective = &hint;
}

void BuildRecommendation(engine::GameObject& panel, LevelsManager& levels, const GameData& data,
                         LevelSelection& out) {
    engine::GameObject& root = Group(panel, "RecommendationPanel");
    levels.RecommendationPanel = &FadePanel(root);
    Backdrop(root);
    engine::GameObject& card = Card(root, {640, 470}, "RECOMMENDED BUS", colour::kAmber);
    auto& offer = root.AddComponent<RecommendationsScript>();
    // Off until an offer is made; the widgets and the table of offered buses are filled in below
    // while it is disabled.
    offer.setEnabled(false);
    out.recommendations = &offer;
    Text(card, "Why", {{0.5f, 0}, {0, 76}, {580, 40}},
         "This mission is made for this bus:", font::kCaption + 2, colour::kDimText);
    for (int i = 0; i < kCarouselPictures; ++i) {
        // The record index is also the picture index. The pictures lie on top of one another in
        // the same place and start hidden, so showing a bus means switching on its object and
        // switching off the one before. Here object is a flat picture, while the garage's records
        // point at a model's holder.
        BusDetails& b = offer.Bus[std::size_t(i)];
        FillBusRecord(b, data, i);
        b.object = &BusPicture(card, "BusPicture", i, {{0.5f, 0}, {0, 116}, {300, 130}});
        b.object->SetActive(false);
    }
    offer.nameLabel = &Text(card, "BusName", {{0.5f, 0}, {0, 252}, {400, 40}}, "", font::kBody);
    engine::GameObject& price =
        Box(card, "Price", {{0.5f, 0}, {0, 296}, {200, 44}}, colour::kHudBox).gameObject();
    Box(price, "Coin", {{0, 0.5f}, {6, 0}, {34, 34}}, colour::kText, "coin");
    offer.priceLabel = &Text(price, "PriceLabel", {{1, 0.5f}, {-12, 0}, {140, 40}}, "", font::kBody,
                             colour::kAmber, engine::TextAlign::Right);
    // The garage has buttons of the same names; these carry their component's name too.
    const float y = -28;
    offer.PurchaseWithCashButton = &Press(
                                        card, "BuyBusButton", {{0, 1}, {32, y}, {180, 60}}, "BUY",
                                        "RecommendationsScript.BuyBusButton",
                                        [&offer] { offer.BuyBusButton(); }, colour::kAmber)
                                        .gameObject();
    // Shares its place with the buy button, and the short-of-cash line below starts at the same
    // left edge. They are alternatives, and showing two together would overlap them.
    offer.BusSelectButton = &Press(
                                 card, "SelectBusButton", {{0, 1}, {32, y}, {180, 60}}, "SELECT",
                                 "RecommendationsScript.SelectBusButton",
                                 [&offer] { offer.SelectBusButton(); }, colour::kPositive)
                                 .gameObject();
    offer.shortOfCash = &Text(card, "ShortOfCash", {{0, 1}, {32, y - 4}, {300, 52}},
                              "Not enough cash yet: win missions to earn it.", font::kCaption,
                              colour::kDimText, engine::TextAlign::Left)
                             .gameObject();
    // Declining goes to LevelsManager, unlike the two buttons above, which go to the offer itself.
    engine::Button& decline = Press(
        card, "NoThanksButton", {{1, 1}, {-32, y}, {220, 60}}, "NO THANKS", "NoThanksButton",
        [&levels] { levels.NoThanksButton(); }, colour::kNeutral);
    root.AddComponent<engine::DefaultButton>().choices = {
        offer.BusSelectButton->GetComponent<engine::Button>(),
        offer.PurchaseWithCashButton->GetComponent<engine::Button>(), &decline};
    for (int n = 1; n <= kMenuMissions; ++n) {
        // Copied at build time, so a later change to the game data would not reach the offers.
        offer.OfferedBus[std::size_t(n - 1)] = data.levelSelection[std::size_t(n - 1)].offeredBus;
    }
}

} // namespace

// Drive is listed but breaks out to the final return, which also serves a value outside the enum,
// so the result is never null. With no default case, a compiler can still warn when a new kind is
// added and not handled here.
const char* KindGlyph(MissionKind kind) {
    switch (kind) {
    case MissionKind::Ring:
        return "\u25CE";
    case MissionKind::Parking:
        return "P";
    case MissionKind::Stop:
        return "\u265F";
    case MissionKind::Cargo:
        return "\u25A6";
    case MissionKind::Caution:
        return "\u26A0";
    case MissionKind::Drive:
        break;
    }
    return "\u2691";
}

// The length of a name matters as well as its words: BuildBottom counts its characters to space
// the legend. The count is in bytes, which equals letters as long as the names stay plain ASCII.
const char* KindName(MissionKind kind) {
    switch (kind) {
    case MissionKind::Ring:
        return "RINGS";
    case MissionKind::Parking:
        return "PARKING";
    case MissionKind::Stop:
        return "PASSENGERS";
    case MissionKind::Cargo:
        return "CARGO";
    case MissionKind::Caution:
        return "CAUTIONS";
    case MissionKind::Drive:
        break;
    }
    return "DRIVE TO";
}

// Gives the full-strength colour, as the legend shows it. Mission buttons derive two shades from
// it, a darker face and a paler picture: the red of Ring, 0.3, becomes 0.3 * 0.55 = 0.165 on the
// face and 0.3 * 0.35 + 0.65 = 0.755 on the picture.
glm::vec4 KindColour(MissionKind kind) {
    switch (kind) {
    case MissionKind::Ring:
        return {0.3f, 0.72f, 1.0f, 1};
    case MissionKind::Parking:
        return {0.45f, 0.55f, 1.0f, 1};
    case MissionKind::Stop:
        return {1.0f, 0.6f, 0.25f, 1};
    case MissionKind::Cargo:
        return {0.85f, 0.65f, 0.4f, 1};
    case MissionKind::Caution:
        return {1.0f, 0.85f, 0.15f, 1};
    case MissionKind::Drive:
        break;
    }
    return {0.4f, 0.9f, 0.45f, 1};
}

// Creates the panel and its manager first, because the builders store their widgets in the manager
// and their listeners refer to it. The returned struct holds pointers to objects that the scene
// keeps, so copying it copies no widgets.
LevelSelection BuildLevelSelection(engine::GameObject& canvas, const GameData& data) {
    LevelSelection out;
    engine::GameObject& panel = Node(canvas, "levelsPanel", {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    out.panel = &panel;
    out.levelsPanel = &FadePanel(panel);
    auto& levels = panel.AddComponent<LevelsManager>();
    levels.setEnabled(false);
    out.levelsManager = &levels;
    levels.thisPanel = out.levelsPanel;
    // The typing starts once the panel is fully in view.
    out.levelsPanel->AddOnFinished([&levels] { levels.TypeWtiterEffectOn(); },
                                   "TypeWtiterEffectOn");
    // Far larger than the 1280 by 720 panel, so it still fills the view when the window's shape
    // shows more than the canvas. The blocker keeps presses from reaching what lies behind the
    // panel.
    Box(panel, "Background", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.05f, 0.08f, 0.15f, 1},
        "solid")
        .gameObject()
        .AddComponent<engine::PointerBlocker>();

    engine::GameObject& top = Group(panel, "topContainer");
    levels.topContainer = &FadePanel(top, true);
    const TopBar bar = BuildTopBar(top, "SELECT MISSION", "BackToMainMenuButton",
                                   [&levels] { levels.BackToMainMenuButton(); });
    levels.CashLevelsLabel = bar.cash;
    levels.FuelLevelsSprite = bar.fuel;

    const auto& scores = data.score;
    for (int n = 1; n <= kMenuMissions; ++n) {
        const std::size_t i = std::size_t(n - 1);
        const auto row = FindMission(n);
        // A number without a row in the mission table gets an empty objective, and its button is
        // built all the same.
        levels.Objectives[i] = row ? std::string(ObjectiveText(row->objective)) : std::string();
        levels.ExpectedBus[i] = data.levelSelection[i].expectedBus;
        levels.Titles[i] = "MISSION " + std::to_string(n);
        const MissionKind kind = data.levelSelection[i].kind;
        levels.Kinds[i] = std::string(KindGlyph(kind)) + "  " + KindName(kind);
        // The score table may be shorter than the mission list; a mission past its end shows a
        // reward of 0.
        std::string details =
            "Reward " + (i < scores.size() ? std::to_string(scores[i]) : std::string("0"));
        const int bus = data.levelSelection[i].expectedBus;
        // An index outside the bus table, negative ones included, leaves the line at the reward
        // alone.
        if (bus >= 0 && std::size_t(bus) < data.buses.size()) {
            details += "   \u2022   Best bus: " + data.buses[std::size_t(bus)].name;
        }
        levels.Details[i] = details;
    }
    // The order of these calls is the stacking order within the panel. The recommendation comes
    // last so that its backdrop covers the grid, the card and the bottom bar.
    BuildGrid(panel, levels, data);
    BuildObjectiveCard(panel, levels, out);
    BuildBottom(panel, levels);
    BuildRecommendation(panel, levels, data, out);
    return out;
}

} // namespace brindor::content::menu
