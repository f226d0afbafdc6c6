// The scene flow through the frame loop: a fresh install from the splash to the main menu
// with its first-run values, the loading bars' 400 frames at any frame time and from a paused
// mission, the loading screens opening the scene LevelToLoad names, and the tips on their
// 2 s clock.
#include "FrontEnd.h"
#include "content/GameData.h"
#include "menus/LoadingScreen.h"
#include "menus/LoadingScript.h"
#include "menus/SplashScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <gtest/gtest.h>

namespace keys = brindor::keys;
using brindor::LevelsManager;
using brindor::content::kGamePlay;
using brindor::content::kLoadingToMenu;
using brindor::content::kLoadingToMission;
using brindor::content::kMainMenu;
using brindor::content::kSplash;

namespace {

// The bar of whichever loader the scene holds.
engine::Sprite* LoaderBar(engine::Scene& s) {
    if (auto* splash = s.FindObjectOfType<brindor::SplashScript>()) {
        return splash->bar;
    }
    if (auto* loading = s.FindObjectOfType<brindor::LoadingScreen>()) {
        return loading->bar;
    }
    if (auto* home = s.FindObjectOfType<brindor::LoadingHomeScript>()) {
        return home->bar;
    }
    return nullptr;
}

} // namespace

TEST(SceneFlow, AFreshInstallReachesTheMainMenuWithItsFirstRunValues) {
    test::FrontEnd f;
    f.Open(kSplash);
    f.RunUntilSceneChanges(1000);
    ASSERT_EQ(f.scene(), kMainMenu);
    f.Frames(2);
    auto& store = f.store;
    EXPECT_EQ(store.GetInt(keys::CASH), 1000);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::FUEL), 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::HEALTH), 1.0f);
    EXPECT_EQ(store.GetInt(keys::BonusDay, -1), 0);
    EXPECT_EQ(store.GetInt(keys::FIRSTIMEOBJECTIVE), 1);
    EXPECT_EQ(store.GetInt(keys::FirstTime), 1);
    EXPECT_FALSE(store.GetString(keys::DailyBonus).empty());
    for (int mission = 1; mission <= 49; ++mission) {
        EXPECT_EQ(store.GetInt(keys::MissionCompleteKey(mission)), 1) << "mission " << mission;
    }
    EXPECT_FALSE(store.HasKey(keys::MissionCompleteKey(50)));
    // The bonus waits to be claimed, so the top banner stays down.
    auto* menu = brindor::MainMenuScript::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->dailyRewardScript, nullptr);
    EXPECT_TRUE(menu->dailyRewardScript->rewardTime);
    f.Settle();
    EXPECT_FALSE(f.ads().bannerViewTop && f.ads().bannerViewTop->visible());
    EXPECT_EQ(engine::Clock().targetFrameRate(), 30);
    EXPECT_TRUE(f.device.keepScreenOn());
    EXPECT_EQ(menu->CashMainMenuLabel->text, "1000");
}

TEST(SceneFlow, OnlyAbsentKeysGetTheirFirstRunValues) {
    test::FrontEnd f;
    f.store.SetInt(keys::CASH, 0);
    f.store.SetFloat(keys::FUEL, 0);
    f.store.SetFloat(keys::HEALTH, 0);
    f.store.SetInt(keys::BonusDay, 7);
    f.store.SetInt(keys::FIRSTIMEOBJECTIVE, 0);
    f.store.SetInt(keys::MissionCompleteKey(50), 0);
    f.Open(kSplash);
    f.RunUntilSceneChanges(1000);
    ASSERT_EQ(f.scene(), kMainMenu);
    f.Frames(2);
    EXPECT_EQ(f.store.GetInt(keys::CASH), 0);
    EXPECT_FLOAT_EQ(f.store.GetFloat(keys::FUEL), 0);
    EXPECT_FLOAT_EQ(f.store.GetFloat(keys::HEALTH), 0);
    EXPECT_EQ(f.store.GetInt(keys::BonusDay), 7);
    EXPECT_EQ(f.store.GetInt(keys::FIRSTIMEOBJECTIVE), 0);
    EXPECT_EQ(f.store.GetInt(keys::MissionCompleteKey(50)), 0) << "mission 50 is never written";
    EXPECT_EQ(f.store.GetInt(keys::MissionCompleteKey(49)), 1);
    EXPECT_FALSE(brindor::MainMenuScript::Instance()->dailyRewardScript->rewardTime);
    // Not claimable, ads allowed: the top banner is up after start.
    f.Settle();
    ASSERT_TRUE(f.ads().bannerViewTop);
    EXPECT_TRUE(f.ads().bannerViewTop->visible());
}

// Each loader's bar is empty once its start has run, full on exactly its 400th frame after,
// and the scene changes at the end of that frame: at 30 and 144 frames a second, and entered
// with game time stopped (as from a paused mission).
TEST(LoadingBars, FillInExactly400FramesAtAnyFrameTimeAndFromAPausedScene) {
    struct Case {
        int scene;
        double frameSeconds;
        float timeScale;
        int next;
    };
    const Case cases[] = {
        {kSplash, 1.0 / 30, 1, kMainMenu},           {kSplash, 1.0 / 144, 1, kMainMenu},
        {kLoadingToMission, 1.0 / 30, 1, kGamePlay}, {kLoadingToMission, 1.0 / 144, 1, kGamePlay},
        {kLoadingToMission, 1.0 / 30, 0, kGamePlay}, {kLoadingToMission, 1.0 / 144, 0, kGamePlay},
        {kLoadingToMenu, 1.0 / 30, 1, kMainMenu},    {kLoadingToMenu, 1.0 / 144, 1, kMainMenu},
        {kLoadingToMenu, 1.0 / 30, 0, kMainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", " << 1 / c.frameSeconds
                                        << " fps, time scale " << c.timeScale);
        test::FrontEnd f;
        LevelsManager::LevelToLoad = c.next;
        f.Open(c.scene);
        engine::Clock().setTimeScale(c.timeScale);
        engine::Sprite* bar = LoaderBar(f.rt.scene());
        ASSERT_NE(bar, nullptr);
        // The start, a frame after the first: the bar is emptied, game time runs again.
        f.Frames(2, c.frameSeconds);
        EXPECT_EQ(bar->fillAmount(), 0.0f);
        EXPECT_EQ(engine::Clock().timeScale(), 1.0f);
        f.Frames(399, c.frameSeconds);
        ASSERT_EQ(f.scene(), c.scene);
        EXPECT_LT(bar->fillAmount(), 1.0f);
        EXPECT_GT(bar->fillAmount(), 0.99f);
        f.Frames(1, c.frameSeconds);
        EXPECT_EQ(f.scene(), c.next) << "full on the 400th frame, and gone";
    }
}

TEST(SceneFlow, ALoadingScreenOpensTheSceneLevelToLoadNames) {
    struct Case {
        int loading;
        int levelToLoad;
    };
    // 0 is the value a process starts with: the splash.
    for (const Case c : {Case{kLoadingToMission, 0}, Case{kLoadingToMenu, 0},
                         Case{kLoadingToMission, kGamePlay}, Case{kLoadingToMenu, kMainMenu}}) {
        test::FrontEnd f;
        LevelsManager::LevelToLoad = c.levelToLoad;
        f.Open(c.loading);
        f.RunUntilSceneChanges(1000);
        EXPECT_EQ(f.scene(), c.levelToLoad) << "from scene " << c.loading;
    }
}

TEST(SceneFlow, TipsFollowOneAnotherEveryTwoSecondsAndTheLastStays) {
    struct Case {
        int scene;
        std::size_t count;
    };
    for (const Case c : {Case{kSplash, 7}, Case{kLoadingToMission, 6}}) {
        test::FrontEnd f;
        f.Open(c.scene);
        engine::Label* line = nullptr;
        std::vector<std::string> texts;
        if (auto* s = f.rt.scene().FindObjectOfType<brindor::SplashScript>()) {
            line = s->splashText;
            texts = s->Text;
        } else if (auto* l = f.rt.scene().FindObjectOfType<brindor::LoadingScreen>()) {
            line = l->splashText;
            texts = l->Text;
        }
        ASSERT_NE(line, nullptr);
        ASSERT_GE(texts.size(), c.count);
        EXPECT_EQ(texts, c.scene == kSplash ? brindor::content::Data().tips.splash
                                            : brindor::content::Data().tips.loading);
        f.Frames(3);
        EXPECT_EQ(line->text, texts[0]);
        for (std::size_t i = 1; i < c.count; ++i) {
            f.Frames(60);
            EXPECT_EQ(line->text, texts[i]) << "tip " << i;
        }
        f.Frames(30); // the splash's bar is full 13.3 s in, a second after its last tip
        ASSERT_EQ(f.scene(), c.scene);
        EXPECT_EQ(line->text, texts[c.count - 1]) << "the last one stays";
    }
}

// The background loader shows the real load's progress and lets the menu in once it is ready.
TEST(SceneFlow, TheBackgroundLoaderOpensTheMenuWhenItsLoadIsReady) {
    test::FrontEnd f;
    brindor::LoadingScript* loader = nullptr;
    f.rt.scenes().Register(9, "loader", [&](engine::Scene& s) {
        auto& o = s.CreateObject("Loader");
        loader = &o.AddComponent<brindor::LoadingScript>();
        loader->loadingFillBar = &o.AddComponent<engine::Sprite>("bar_fill");
    });
    f.Open(9);
    engine::Clock().setTimeScale(0);
    f.Frames(1);
    EXPECT_EQ(engine::Clock().timeScale(), 1.0f);
    EXPECT_FALSE(loader->_check);
    f.Frames(1); // the load begins, and is ready at the end of the frame
    ASSERT_TRUE(loader->_check);
    EXPECT_FALSE(loader->_asyncOperation->allowSceneActivation);
    EXPECT_EQ(f.scene(), 9);
    // The next frame shows 0.9 and lets the menu in, which opens at its end.
    f.Frames(1);
    EXPECT_EQ(f.scene(), kMainMenu);
}
