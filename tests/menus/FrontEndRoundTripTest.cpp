// The whole front end through the frame loop with the game's own scenes: a fresh install from
// the splash to the menu, the garage, the level selection, mission 1 through its loading
// screen, and the mission's main-menu button back through the home loading screen to the
// level selection, once.
#include "FrontEnd.h"
#include "menus/BusSelectionGUI.h"
#include "menus/MainManager.h"
#include "mission/GamePlayScript.h"
#include "platform/ui/Tween.h"

#include <gtest/gtest.h>

namespace keys = brindor::keys;
using brindor::MainMenuScript;
using namespace brindor::content;

namespace {
bool Shown(const engine::Tween* panel) {
    return panel && panel->factor() == 1.0f && panel->forward();
}
} // namespace

TEST(FrontEndRoundTrip, MenuGarageLevelSelectionMissionAndBackToTheLevelSelection) {
    test::FrontEnd f(false);
    f.Open(kSplash);
    f.RunUntilSceneChanges(1000);
    ASSERT_EQ(f.scene(), kMainMenu);
    f.Frames(2);

    ASSERT_TRUE(f.ClickHandler("StartButton"));
    f.Frames(15);
    MainMenuScript* menu = MainMenuScript::Instance();
    ASSERT_TRUE(Shown(menu->busGaragePanel));
    EXPECT_FALSE(Shown(menu->thisPanel));
    auto* garage = menu->busGaragePanel->gameObject().GetComponent<brindor::BusSelectionGUI>();
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(garage->enabled());
    EXPECT_TRUE(menu->busGarage->activeSelf() && menu->Buses->activeSelf());

    ASSERT_TRUE(f.ClickHandler("SelectBusButton"));
    f.Frames(30 + 15); // a second, then the panels fade
    EXPECT_TRUE(Shown(menu->levelsPanel));
    EXPECT_FALSE(menu->busGarage->activeSelf());
    ASSERT_TRUE(f.ClickHandler("SelectMissionButton"));
    f.Frames(1);
    ASSERT_EQ(f.scene(), kLoadingToMission);
    EXPECT_EQ(f.store.GetInt(keys::Level), 1);
    f.RunUntilSceneChanges(1000);
    ASSERT_EQ(f.scene(), kGamePlay);
    f.Frames(3);
    EXPECT_EQ(brindor::GamePlayScript::Instance()->ActiveLayoutMission(), 1);

    ASSERT_TRUE(f.ClickHandler("MainMenuButton"));
    f.Frames(1);
    ASSERT_EQ(f.scene(), kLoadingToMenu);
    f.RunUntilSceneChanges(1000);
    ASSERT_EQ(f.scene(), kMainMenu);
    f.Frames(15);
    menu = MainMenuScript::Instance();
    EXPECT_FALSE(brindor::General::_levelSelection) << "consumed on the first frame";
    EXPECT_TRUE(Shown(menu->levelsPanel));
    EXPECT_EQ(menu->thisPanel->factor(), 0.0f);
    EXPECT_TRUE(brindor::MainManager::Instance()->levelsManager->enabled());
}
