// The main menu (scene 1): a bus turning on a turntable behind the menu panel (title, cash,
// fuel and health, play, garage, free cash, share, rate us, more games, privacy policy and
// exit), the panels that open from it, and the menu music.
//
// Layout (on the 1280x720 canvas; narrower windows letterbox it whole):
//   top-left      the title
//   top-right     cash, fuel and health, below where the top banner sits
//   left column   play, garage, free cash
//   bottom row    share, rate us, more games, privacy policy; exit at the right
// The garage (its showroom set, camera and panel) and the level selection are built by
// GarageBuild.cpp and LevelSelectionBuild.cpp and linked to the menu here.
#include "BuildSettings.h"
#include "content/GameData.h"
#include "content/menu/GarageBuild.h"
#include "content/menu/LevelSelectionBuild.h"
#include "content/menu/MenuLook.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/MenuStage.h"
#include "menus/DailyBonusGUI.h"
#include "menus/MainManager.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuPanels.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/bank/SoundBank.h"
#include "platform/scene/Scene.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

#include <string>

namespace brindor::content {

namespace {

using hud::Box;
using hud::Place;
using hud::Press;
using hud::Text;
namespace hc = hud::colour;
namespace hf = hud::font;

// Sizes in canvas pixels. The row width also sets the step between the bottom buttons, and the
// card width decides whether three answers fit side by side on the quit card.
constexpr glm::vec2 kColumnButton{360, 66};
constexpr glm::vec2 kRowButton{220, 56};
constexpr glm::vec2 kCardButton{180, 60};

// Fills the menu script's widget pointers as it creates the widgets. The button handlers capture
// `m` by reference and run long after this function has returned, so the script must live as long
// as the panel's buttons.
void BuildMenuPanel(engine::GameObject& canvas, MainMenuScript& m) {
    engine::GameObject& panel = hud::Group(canvas, "MainMenuPanel");
    m.thisPanel = &hud::FadePanel(panel, true);

    Text(panel, "GameTitle", {{0, 0}, {48, 22}, {560, 100}}, "BRINDOR", 84, menu::colour::kTitle,
         engine::TextAlign::Left);
    Text(panel, "GameSubtitle", {{0, 0}, {52, 118}, {560, 32}}, "COACH BUS DRIVING",
         hf::kCaption + 2, hc::kDimText, engine::TextAlign::Left);

    const menu::Readouts readouts = menu::BuildReadouts(panel, {{1, 0}, {-24, 66}, {570, 60}});
    m.CashMainMenuLabel = readouts.cash;
    m.FuelSprite = readouts.fuel;
    m.HealthSprite = readouts.health;

    // Play keeps the column's width but is 88 high. It spans y 196 to 284, with the garage button
    // at 304 and free cash at 388, so making it taller means moving the two below.
    Press(
        panel, "PlayButton", {{0, 0}, {48, 196}, {kColumnButton.x, 88}}, "PLAY", "StartButton",
        [&m] { m.StartButton(); }, hc::kPositive);
    Press(
        panel, "GarageButton", {{0, 0}, {48, 304}, kColumnButton}, "GARAGE", "GarageButton",
        [&m] { m.GarageButton(); }, hc::kPrimary);
    Press(
        panel, "FreeCashButton", {{0, 0}, {48, 388}, kColumnButton}, "FREE CASH", "FreeCashButton",
        [&m] { m.FreeCashButton(); }, hc::kAmber);

    struct RowButton {
        const char* name;
        const char* caption;
        const char* handler;
        void (MainMenuScript::*act)();
    };
    const RowButton row[] = {
        {"ShareButton", "SHARE", "ShareButton", &MainMenuScript::ShareButton},
        {"RateUsButton", "RATE US", "RateUsButton", &MainMenuScript::RateUsButton},
        {"MoreGamesButton", "MORE GAMES", "MoreGamesButton", &MainMenuScript::MoreGamesButton},
        {"PrivacyPolicyButton", "PRIVACY", "PrivacyPolicyButton",
         &MainMenuScript::PrivacyPolicyButton},
    };
    // Left edges advance by 220 + 16 = 236: 48, 284, 520 and 756. The last button ends at 976 and
    // the exit button begins at 1280 - 48 - 160 = 1072, so a fifth button of this width would
    // overlap it.
    float x = 48;
    for (const RowButton& b : row) {
        // The member pointer is copied into the closure because `b` refers to an element of the
        // local array, which is gone by the time the button is pressed.
        Press(
            panel, b.name, {{0, 1}, {x, -36}, kRowButton}, b.caption, b.handler,
            [&m, act = b.act] { (m.*act)(); }, hc::kNeutral);
        x += kRowButton.x + 16;
    }
    Press(
        panel, "ExitButton", {{1, 1}, {-48, -36}, {160, 56}}, "EXIT", "ExitGame",
        [&m] { m.ExitGame(); }, hc::kNegative);
    // The exit button's top edge is 36 + 56 = 92 pixels from the bottom, so the offset of 100
    // leaves a gap of 8 above it.
    Text(panel, "FocusHint", {{1, 1}, {-48, -100}, {620, 28}},
         "Arrows or d-pad to choose, Enter or A to press", hf::kCaption, hc::kDimText,
         engine::TextAlign::Right);
}

// A modal panel over the menu: a veil, and a card with a title and a message.
engine::GameObject& ModalCard(engine::GameObject& canvas, const char* name, glm::vec2 size,
                              const char* title, glm::vec4 titleTint, engine::Tween*& tween) {
    engine::GameObject& panel = hud::Group(canvas, name);
    // `tween` refers to the menu script's own pointer, so this assignment links the panel to
    // MainMenuScript. Callers copy that pointer into the panel's own script, which has to happen
    // after this call.
    tween = &hud::FadePanel(panel);
    hud::Backdrop(panel);
    // Callers get the card, not the panel, so their widgets are placed against the card's edges.
    return hud::Card(panel, size, title, titleTint);
}

// Connects one panel to three components: the menu script and FreeCashScript share its tween, and
// the manager gets the message label.
void BuildFreeCashPanel(engine::GameObject& canvas, MainMenuScript& m, MainManager& manager) {
    auto& script = canvas.scene().CreateObject("FreeCashScript").AddComponent<FreeCashScript>();
    engine::GameObject& card =
        ModalCard(canvas, "FreeCashPanel", {640, 400}, "FREE CASH", hc::kAmber, m.freeCashPanel);
    script.thisPanel = m.freeCashPanel;
    Box(card, "Coin", {{0.5f, 0}, {0, 92}, {72, 72}}, glm::vec4(1), "coin");
    manager.freeCashText = &Text(card, "freeCashText", {{0.5f, 0}, {0, 180}, {560, 44}},
                                 "Watch Video Ad To Earn 1000 Coins.", hf::kBody);
    // The video offer comes with the rewarded videos; until then the panel says so.
    Text(card, "NoVideoText", {{0.5f, 0}, {0, 230}, {560, 60}},
         "No video is ready right now. Please try again later.", hf::kCaption + 2, hc::kDimText);
    Press(
        card, "CloseFreeCashButton", {{0.5f, 1}, {0, -28}, {280, 60}}, "CLOSE",
        "CloseFreeCashButton", [&script] { script.CloseFreeCashButton(); }, hc::kNeutral);
}

// The rate link is stored here as well as on MainMenuScript, because each script has a rate button
// and holds its own copy of the address.
void BuildQuitPanel(engine::GameObject& canvas, MainMenuScript& m) {
    auto& script = canvas.scene().CreateObject("QuitScript").AddComponent<QuitScript>();
    script.RateUsLink = std::string(build::kRateUsUrl);
    engine::GameObject& card =
        ModalCard(canvas, "QuitGamePanel", {640, 360}, "QUIT GAME?", hc::kText, m.quitGamePanel);
    script.thisPanel = m.quitGamePanel;
    Text(card, "Message", {{0.5f, 0}, {0, 100}, {560, 100}},
         "Leaving so soon? Your cash and missions are saved for next time.", hf::kBody);
    // One offset keeps the answers level. Across the 640 wide card they cover 32 to 212, 230 to
    // 410 and 428 to 608, leaving gaps of 18.
    const float y = -28;
    Press(
        card, "QuitYesButton", {{0, 1}, {32, y}, kCardButton}, "YES", "QuitYesButton",
        [&script] { script.QuitYesButton(); }, hc::kNegative);
    Press(
        card, "RateUsLinkButton", {{0.5f, 1}, {0, y}, kCardButton}, "RATE US", "RateUsLinkButton",
        [&script] { script.RateUsLinkButton(); }, hc::kAmber);
    Press(
        card, "CloseQuitButton", {{1, 1}, {-32, y}, kCardButton}, "NO", "CloseQuitButton",
        [&script] { script.CloseQuitButton(); }, hc::kPositive);
}

void BuildPrivacyPolicyPanel(engine::GameObject& canvas, MainMenuScript& m) {
    auto& script =
        canvas.scene().CreateObject("PrivacyPolicyScript").AddComponent<PrivacyPolicyScript>();
    script.PrivacyPolicyLink = std::string(build::kPrivacyPolicyUrl);
    engine::GameObject& card = ModalCard(canvas, "PrivacyPolicyPanel", {680, 380}, "PRIVACY POLICY",
                                         hc::kText, m.privacyPolicyPanel);
    script.thisPanel = m.privacyPolicyPanel;
    Text(card, "Message", {{0.5f, 0}, {0, 96}, {600, 130}},
         "What the game keeps on this device, and what its adverts may collect, is set out in "
         "our privacy policy. It opens in your web browser.",
         hf::kBody - 2);
    // On the 680 wide card this button covers 40 to 380 and the close button 420 to 640.
    Press(
        card, "PrivacyPolicyLinkButton", {{0, 1}, {40, -28}, {340, 60}}, "READ THE POLICY",
        "PrivacyPolicyLinkButton", [&script] { script.PrivacyPolicyLinkButton(); }, hc::kPrimary);
    Press(
        card, "CloseButton", {{1, 1}, {-40, -28}, {220, 60}}, "CLOSE", "CloseButton",
        [&script] { script.CloseButton(); }, hc::kNeutral);
}

// Returns the source by reference so the menu script can keep a pointer to it. There is no play
// call here: `playOnEnable` is what asks for the start.
engine::AudioSource& BuildMusic(engine::Scene& s) {
    const engine::SoundBank& bank = engine::Sounds();
    auto& music = s.CreateObject("Music").AddComponent<engine::AudioSource>();
    music.clip = bank.Get(engine::sounds::kMenuMusic);
    music.loop = true;
    music.playOnEnable = true;
    return music;
}

} // namespace

// Builds from back to front. The script components are created before the panels because the panel
// builders write into them and bind buttons to them.
void BuildMainMenuScene(engine::Scene& s) {
    const int selected = engine::Progress().GetInt(keys::SELECTEDBUS);
    menu::BuildMenuStage(s, selected);

    auto& daily = s.CreateObject("DailyBonus").AddComponent<DailyBonusGUI>();
    MainManager& manager = s.CreateObject("MainManager").AddComponent<MainManager>();
    auto& m = s.CreateObject("MainMenuScript").AddComponent<MainMenuScript>();
    m.dailyRewardScript = &daily;
    m.RateUsLink = std::string(build::kRateUsUrl);
    m.MoreGamesLink = std::string(build::kMoreGamesUrl);
    m.StorePageLink = std::string(build::kStorePageUrl);
    m.Music = &BuildMusic(s);

    engine::GameObject& canvas = menu::ScreenRoot(s, "MenuCanvas");
    BuildMenuPanel(canvas, m);
    // The garage and the level selection replace the menu panel when they open.
    menu::Garage garage = menu::BuildGarage(s, canvas, Data());
    menu::LevelSelection levels = menu::BuildLevelSelection(canvas, Data());
    // Has to follow the garage, the level selection and BuildMenuPanel, which is where
    // `m.thisPanel` gets its value.
    menu::LinkMenus(garage, levels, m.thisPanel);
    m.busGaragePanel = garage.busGaragePanel;
    m.busGarage = garage.set.set;
    m.Buses = garage.set.buses;
    m.levelsPanel = levels.levelsPanel;
    manager.levelsManager = levels.levelsManager;
    // The manager stores the object that carries the label, not the label itself. The test avoids
    // calling `gameObject()` through a null pointer and passes null on instead.
    manager.ObjectiveText = levels.objectiveText ? &levels.objectiveText->gameObject() : nullptr;
    // Modal panels last, over everything.
    BuildFreeCashPanel(canvas, m, manager);
    BuildQuitPanel(canvas, m);
    BuildPrivacyPolicyPanel(canvas, m);
}

} // namespace brindor::content
