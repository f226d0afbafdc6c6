#pragma once

#include "mission/LoadingTarget.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"

#include <array>
#include <glm/glm.hpp>
#include <string>

namespace brindor {

class BusSelectionGUI;

inline constexpr int kMenuMissions = 50;
inline constexpr int kAnyBus = -1; // a mission that starts with whatever bus is selected

// Level selection: the 50 mission buttons, the highlight on the chosen one, its objective typed
// out, cash and fuel, the lock overlays, and the start of a mission (through the loading
// screen) or, when the mission asks for another bus, the recommended-bus panel first. Enabled
// while the panel is in use; the scene builder fills its references.
class LevelsManager : public engine::Component,
                      public engine::Singleton<LevelsManager>,
                      public LoadingTarget {
public:
    static constexpr const char* kHolderName = "LevelsManager";
    static constexpr const char* kNoFuelToast =
        "Sorry! No Fuel Availabel In Bus Tank Kindly Refill!";

    // LevelToLoad (from LoadingTarget): the scene the loading screens open next.

    engine::Label* CashLevelsLabel = nullptr;
    engine::Sprite* FuelLevelsSprite = nullptr;
    engine::Tween* thisPanel = nullptr;
    engine::Tween* topContainer = nullptr;
    engine::Tween* objectiveContainer = nullptr;
    engine::Tween* buttonsContainer = nullptr;
    engine::Tween* bottomContainer = nullptr;
    engine::Tween* RecommendationPanel = nullptr; // its object carries RecommendationsScript
    std::array<engine::Sprite*, kMenuMissions> UnSelectedButton{};
    std::array<engine::Sprite*, kMenuMissions - 1> Lock{}; // missions 2-50
    std::array<glm::vec2, kMenuMissions> AllBtnRects{};    // layout offsets of the buttons
    engine::GameObject* SelectedRect = nullptr;            // the highlight frame
    std::array<std::string, kMenuMissions> Objectives{};
    engine::GameObject* LevelFirstObjective = nullptr; // the first-mission hint

    // The bus (garage index) each mission expects, or kAnyBus.
    std::array<int, kMenuMissions> ExpectedBus{};
    // A mark on each button shown once that mission has been won.
    std::array<engine::GameObject*, kMenuMissions> DoneMark{};

    // The label that types the highlighted mission's objective (the menu's ObjectiveText).
    engine::Label* ObjectiveText = nullptr;
    // The objective card's other lines, per mission: its title, its kind, its reward and bus.
    engine::Label* missionTitle = nullptr;
    engine::Label* missionKind = nullptr;
    engine::Label* missionDetails = nullptr;
    std::array<std::string, kMenuMissions> Titles{}, Kinds{}, Details{};
    // The garage the back button returns to: its panel, its component and the 3D set.
    engine::Tween* busGaragePanel = nullptr;
    BusSelectionGUI* busSelection = nullptr;
    engine::GameObject* busGarage = nullptr;
    engine::GameObject* Buses = nullptr;

    // Highlights mission n (the handlers "L1" ... "L50").
    void L(int n);
    void SelectMissionButton();
    void NoThanksButton();
    void BackToMainMenuButton();
    void TypeWtiterEffectOn();
    void FirstLevelObjective();
    void Toast();
    void SelectedButtonFunction();
    void CheckLocks();

    int levelNumber() const { return levelNumber_; }
    // The mission the highlight is on: the stored LEVEL, or 1 when that is not a mission.
    static int HighlightedMission();
    // Whether a mission needs fuel in the tank to start (6-50; 1-5 are played full).
    static bool NeedsFuel(int n) { return n >= 6; }
    // Whether highlighting mission n clears the first-mission hint (all but 1, 30 and 46).
    static bool ClearsFirstHint(int n) { return n != 1 && n != 30 && n != 46; }

    void OnStart() override;
    void OnFrame() override;

private:
    void StartMission(int n);
    void ShowContainers(bool shown);

    int levelNumber_ = 1;
};

} // namespace brindor
