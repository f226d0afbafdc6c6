#pragma once

#include "content/GameData.h"
#include "content/menu/GarageScene.h"
#include "menus/BusSelectionGUI.h"
#include "menus/DailyBonusGUI.h"
#include "menus/LevelsManager.h"
#include "menus/RecommendationsScript.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "state/Keys.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace menus_test {

namespace keys = brindor::keys;
using brindor::BusSelectionGUI;
using brindor::LevelsManager;
using brindor::RecommendationsScript;

// The menu scene's garage and level selection (with the stand-in menu panel) built from the
// shipped data, in a runtime with the device and a store in memory (or the one given).
// Frames run at 1/30 s. The loading scenes are empty stand-ins, so a test sees which one a
// button opened.
struct MenuFixture {
    static constexpr double kFrame = 1.0 / 30;

    engine::ProgressStore ownStore;
    engine::ProgressStore& store;
    engine::Device device;
    engine::Runtime rt;
    brindor::content::menu::GarageScene menu;

    explicit MenuFixture(std::function<void(engine::ProgressStore&)> setUp = {},
                         engine::ProgressStore* external = nullptr)
        : store(external ? *external : ownStore) {
        engine::SetProgress(&store);
        store.SetInt(keys::CASH, 1000);
        store.SetFloat(keys::FUEL, 1.0f);
        if (setUp) {
            setUp(store);
        }
        ResetClassWideValues();
        rt.AddService(device);
        for (int other : {0, 2, 3, 4}) {
            rt.scenes().Register(other, "scene" + std::to_string(other), [](engine::Scene&) {});
        }
        rt.scenes().Register(1, "MainMenu", [this](engine::Scene& s) {
            menu = brindor::content::menu::BuildGarageScene(s, brindor::content::Data());
        });
        rt.scenes().OpenNow(1);
    }
    ~MenuFixture() {
        ResetClassWideValues();
        engine::SetProgress(nullptr);
    }

    static void ResetClassWideValues() {
        BusSelectionGUI::counter = 0;
        RecommendationsScript::counter = 1;
        LevelsManager::LevelToLoad = 0;
        brindor::DailyBonusGUI::Bus10 = false;
        brindor::DailyBonusGUI::Bus25 = false;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(kFrame);
        }
    }
    // Presses the button with this handler, as a replay does, then runs a frame.
    bool Press(const std::string& handler) {
        const bool ran = engine::ClickHandler(rt.scene(), handler);
        Frames(1);
        return ran;
    }
    int scene() { return rt.scenes().activeBuildIndex(); }

    BusSelectionGUI& garage() { return *menu.garage.busSelection; }
    LevelsManager& levels() { return *menu.levels.levelsManager; }
    RecommendationsScript& offer() { return *menu.levels.recommendations; }

    static float Alpha(const engine::Tween* panel) {
        return panel->gameObject().GetComponent<engine::GroupAlpha>()->alpha();
    }
    // Runs frames until panels' fades are over.
    void Settle() { Frames(15); }

    // Goes from the garage to the level selection with the bus on show, as the player does.
    void SelectBusAndWait() {
        ASSERT_TRUE(Press("SelectBusButton"));
        Frames(31);
        Settle();
    }
    std::string toast() {
        auto t = device.toasts().current();
        return t ? t->text : std::string();
    }
};

} // namespace menus_test
