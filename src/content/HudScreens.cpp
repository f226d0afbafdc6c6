// The modal screens of a mission: the briefing, the pause menu (with the steering-mode
// choice), and the complete and fail screens. Each is a veil and a card in the middle,
// hidden at first and faded in by its show tween.
#include "content/HudParts.h"
#include "content/HudWidgets.h"
#include "platform/input/DefaultButton.h"

namespace brindor::content::hud {

namespace {

constexpr glm::vec2 kWideButton{320, 60};
constexpr glm::vec2 kRowButton{168, 60};
constexpr float kRowCaptionWidth = 220;

engine::GameObject& Modal(engine::GameObject& root, const char* name, engine::Tween*& tween) {
    engine::GameObject& panel = Group(root, name);
    tween = &FadePanel(panel);
    Backdrop(panel);
    return panel;
}

// A result row of an end screen: a caption on the left and its value on the right.
engine::Label& ResultRow(engine::GameObject& card, const char* name, float top, const char* caption,
                         const char* value, engine::Label** captionLabel) {
    engine::Label& c = Text(card, "Caption", {{0, 0}, {40, top}, {kRowCaptionWidth, 40}}, caption,
                            font::kBody, colour::kDimText, engine::TextAlign::Left);
    if (captionLabel) {
        *captionLabel = &c;
    }
    return Text(card, name, {{1, 0}, {-40, top}, {280, 40}}, value, font::kBody, colour::kText,
                engine::TextAlign::Right);
}

// Restart, main menu and (on the complete screen) next, side by side at the foot of a card.
// Returns the one Enter presses: next, or restart on the fail screen.
engine::Button& LeaveButtons(engine::GameObject& card, General& g, bool withNext) {
    const float y = -28;
    if (withNext) {
        Press(
            card, "RestartButton", {{0, 1}, {32, y}, kRowButton}, "RESTART", "RestartButton",
            [&g] { g.RestartButton(); }, colour::kNeutral);
        Press(
            card, "MainMenuButton", {{0.5f, 1}, {0, y}, kRowButton}, "MENU", "MainMenuButton",
            [&g] { g.MainMenuButton(); }, colour::kNeutral);
        return Press(
            card, "NextButton", {{1, 1}, {-32, y}, kRowButton}, "NEXT", "NextButton",
            [&g] { g.NextButton(); }, colour::kPositive);
    }
    engine::Button& restart = Press(
        card, "RestartButton", {{0, 1}, {60, y}, kRowButton}, "RESTART", "RestartButton",
        [&g] { g.RestartButton(); }, colour::kPrimary);
    Press(
        card, "MainMenuButton", {{1, 1}, {-60, y}, kRowButton}, "MENU", "MainMenuButton",
        [&g] { g.MainMenuButton(); }, colour::kNeutral);
    return restart;
}

// One steering-mode button: its plain face and, over it, the lit face of the chosen mode.
void ModeButton(engine::GameObject& card, const char* name, float x, const char* caption,
                const char* handlerName, std::function<void()> handler,
                engine::GameObject*& simpleFace, engine::GameObject*& pressedFace) {
    const Place place{{0.5f, 1}, {x, -40}, {150, 60}};
    engine::Button& b =
        Press(card, name, place, "", handlerName, std::move(handler), colour::kNeutral);
    const Place full{{0.5f, 0.5f}, {0, 0}, place.size};
    simpleFace = &Box(b.gameObject(), "Simple", full, colour::kNeutral, "button").gameObject();
    pressedFace = &Box(b.gameObject(), "Pressed", full, colour::kPrimary, "button").gameObject();
    pressedFace->SetActive(false);
    Text(b.gameObject(), "Caption", full, caption, font::kButton);
}

// The button Enter presses as soon as the panel is up (the next that can be pressed stands
// in for one that cannot).
void DefaultsTo(engine::GameObject& panel, std::vector<engine::Button*> choices) {
    panel.AddComponent<engine::DefaultButton>().choices = std::move(choices);
}

} // namespace

void BuildObjectivePanel(engine::GameObject& root, General& g) {
    engine::GameObject& panel = Modal(root, "ObjectiveContainer", g.ObjectiveContainer);
    // Short enough to leave room below it for the caption line of the spoken objective.
    engine::GameObject& card = Card(panel, {760, 340}, "MISSION OBJECTIVE", colour::kAmber);
    g.ObjectiveText =
        &Text(card, "ObjectiveText", {{0.5f, 0}, {0, 90}, {680, 140}}, "", font::kBody);
    DefaultsTo(panel, {&Press(
                          card, "ContinueButton", {{0.5f, 1}, {0, -28}, kWideButton}, "CONTINUE",
                          "ContinueButton", [&g] { g.ContinueButton(); }, colour::kPositive)});
}

void BuildPausePanel(engine::GameObject& root, General& g) {
    engine::GameObject& panel = Modal(root, "pausePanel", g.pausePanel);
    engine::GameObject& card = Card(panel, {560, 520}, "PAUSED");
    DefaultsTo(panel, {&Press(
                          card, "ResumeButton", {{0.5f, 0}, {0, 100}, kWideButton}, "RESUME",
                          "ResumeButton", [&g] { g.ResumeButton(); }, colour::kPositive)});
    Press(
        card, "RestartButton", {{0.5f, 0}, {0, 176}, kWideButton}, "RESTART", "RestartButton",
        [&g] { g.RestartButton(); }, colour::kPrimary);
    Press(
        card, "MainMenuButton", {{0.5f, 0}, {0, 252}, kWideButton}, "MAIN MENU", "MainMenuButton",
        [&g] { g.MainMenuButton(); }, colour::kNeutral);
    Text(card, "SteeringCaption", {{0.5f, 1}, {0, -112}, {480, 36}}, "STEERING", font::kCaption,
         colour::kDimText);
    ModeButton(
        card, "ButtonsControl", -165, "BUTTONS", "ButtonsControl", [&g] { g.ButtonsControl(); },
        g.SimpleSpriteButtonControl, g.PressedSpriteButtonControl);
    ModeButton(
        card, "TiltControl", 0, "TILT", "TiltControl", [&g] { g.TiltControl(); },
        g.SimpleSpriteTiltControl, g.PressedSpriteTiltControl);
    ModeButton(
        card, "SteerControl", 165, "WHEEL", "SteerControl", [&g] { g.SteerControl(); },
        g.SimpleSpriteSteeringControl, g.PressedSpriteSteeringControl);
}

void BuildCompletePanel(engine::GameObject& root, General& g) {
    engine::GameObject& panel = Modal(root, "completePanel", g.completePanel);
    engine::GameObject& card = Card(panel, {600, 500}, "MISSION COMPLETE", colour::kGreen);
    g.earningsOnCompleteLabel =
        &ResultRow(card, "earningsOnCompleteLabel", 96, "EARNINGS", "0", nullptr);
    g.earningsOnCompleteLabel->colour = colour::kAmber;
    g.fuelOnComplete = &ResultRow(card, "fuelOnComplete", 144, "FUEL", "", nullptr);
    g.damageOnComplete = &ResultRow(card, "damageOnComplete", 192, "HEALTH", "", nullptr);
    g.TimeLeftOnCompleteText =
        &ResultRow(card, "TimeLeftOnCompleteText", 240, "TIME", "00 : 00", &g.timeOnComplete);
    // The doubled-reward offer: the video offer puts its handler on this button.
    g.videoButtonOnComplete =
        &Press(card, "videoButtonOnComplete", {{0.5f, 0}, {0, 306}, {360, 60}}, "DOUBLE REWARD", "",
               {}, colour::kAmber)
             .gameObject();
    g.TextAfterVideo = &Text(card, "TextAfterVideo", {{0.5f, 0}, {0, 306}, {520, 60}},
                             "Reward doubled!", font::kBody, colour::kAmber)
                            .gameObject();
    g.TextAfterVideo->SetActive(false);
    DefaultsTo(panel, {&LeaveButtons(card, g, true)});
}

void BuildOverPanel(engine::GameObject& root, General& g) {
    engine::GameObject& panel = Modal(root, "overPanel", g.overPanel);
    engine::GameObject& card = Card(panel, {600, 520}, "MISSION FAILED", colour::kRed);
    g.failReasonText = &Text(card, "failReasonText", {{0.5f, 0}, {0, 88}, {540, 48}}, "",
                             font::kBody, colour::kAmber);
    // A lost mission pays nothing.
    ResultRow(card, "Earnings", 152, "EARNINGS", "0", nullptr);
    g.fuelOnOver = &ResultRow(card, "fuelOnOver", 200, "FUEL", "", nullptr);
    g.damageOnOver = &ResultRow(card, "damageOnOver", 248, "HEALTH", "", nullptr);
    g.TimeLeftOnFailText =
        &ResultRow(card, "TimeLeftOnFailText", 296, "TIME", "00 : 00", &g.timeOnOver);
    DefaultsTo(panel, {&LeaveButtons(card, g, false)});
}

} // namespace brindor::content::hud
