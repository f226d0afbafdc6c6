/*
 * Assembles a small menu scene of its own: a canvas, a plain menu card, the garage and the level
 * selection. Both screens are built before LinkMenus joins them, and the garage is opened last,
 * when those links are in place. OpenGarage needs nothing but a GarageScene whose garage pointers
 * are filled, so it does not depend on how the scene was put together.
 */
#include "content/menu/GarageScene.h"

#include "content/HudWidgets.h"
#include "platform/ui/RectLayout.h"
#include "state/FirstRunDefaults.h"

namespace brindor::content::menu {

using namespace hud;

namespace {

// Writes what the main menu writes on a visit (first-run cash and fuel, every mission open).
struct MenuDefaults : engine::Component {
    void OnCreated() override { defaults::AtMainMenuCreation(); }
    void OnStart() override { defaults::AtMainMenuStart(); }
};

} // namespace

GarageScene BuildGarageScene(engine::Scene& scene, const GameData& data, bool menuDefaults) {
    GarageScene g;
    engine::GameObject& canvas = scene.CreateObject("MenuCanvas");
    canvas.AddComponent<engine::RectLayout>(glm::vec2{0.5f, 0.5f}, glm::vec2{0.5f, 0.5f},
                                            glm::vec2{0, 0}, engine::kCanvasSize);
    g.canvas = &canvas;
    if (menuDefaults) {
        canvas.AddComponent<MenuDefaults>();
    }
    engine::GameObject& menu = Group(canvas, "MenuPanel");
    g.menuPanel = &FadePanel(menu, false);
    engine::GameObject& card = Card(menu, {420, 220}, "MENU");
    g.garage = BuildGarage(scene, canvas, data);
    g.levels = BuildLevelSelection(canvas, data);
    LinkMenus(g.garage, g.levels, g.menuPanel);
    Garage* garage = &g.garage;
    engine::Tween* menuPanel = g.menuPanel;
    Press(
        card, "StartButton", {{0.5f, 1}, {0, -30}, {260, 64}}, "PLAY", "StartButton",
        [garage, menuPanel] {
            GarageScene s;
            s.garage = *garage;
            s.menuPanel = menuPanel;
            OpenGarage(s);
        },
        colour::kPositive);
    OpenGarage(g);
    return g;
}

void OpenGarage(GarageScene& s) {
    s.garage.busGaragePanel->PlayForward();
    s.garage.busSelection->setEnabled(true);
    s.garage.set.set->SetActive(true);
    s.garage.set.buses->SetActive(true);
    // The menu panel is optional: with a null pointer the garage opens and no other panel is faded
    // out.
    if (s.menuPanel) {
        s.menuPanel->PlayBackward();
    }
}

} // namespace brindor::content::menu
