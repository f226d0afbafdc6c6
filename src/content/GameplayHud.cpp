/*
 * Builds the HUD in one pass: each builder hangs its widgets under a single root and stores
 * pointers to them in General. Call order is drawing order, so the black fade covers the main
 * panel and driving controls but stays behind the objective, pause and result panels.
 */
#include "content/GameplayHud.h"

#include "content/GameData.h"
#include "content/HudParts.h"
#include "content/HudWidgets.h"
#include "content/styles/GameStyles.h"
#include "mission/DriverKeys.h"
#include "platform/ui/RectLayout.h"

namespace brindor::content {

GameplayHud BuildGameplayHud(engine::Scene& scene, General& general) {
    UseGameStyles();
    GameplayHud hud;
    engine::GameObject& root = scene.CreateObject("GameplayHud");
    root.AddComponent<engine::RectLayout>(glm::vec2{0.5f, 0.5f}, glm::vec2{0.5f, 0.5f},
                                          glm::vec2{0, 0}, engine::kCanvasSize);
    hud.root = &root;

    // Back to front.
    hud::BuildMainPanel(root, general);
    hud::BuildDrivingControls(root, general);
    // Starts fully transparent, so it hides nothing at first; 4000 units square overshoots the
    // 1280x720 canvas, leaving no uncovered edge when the root is reshaped.
    auto& fade = hud::Box(root, "fadeSprite", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}},
                          glm::vec4{0, 0, 0, 0}, "fade");
    auto& fadeTween = fade.gameObject().AddComponent<engine::AlphaTween>();
    fadeTween.duration = 0.5f; // forward fades the screen out, backward back in
    general.fadeSprite = &fade.gameObject();
    hud::BuildObjectivePanel(root, general);
    hud::BuildRefuelRepairPanel(root, general);
    hud::BuildPausePanel(root, general);
    hud::BuildCompletePanel(root, general);
    hud::BuildOverPanel(root, general);
    hud::BuildHudAudio(root, general);

    root.AddComponent<DriverKeys>();
    general.Score = Data().score;
    return hud;
}

} // namespace brindor::content
