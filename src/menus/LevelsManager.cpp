/*
 * Runs the mission selection: a tapped button becomes the highlighted mission, and the start
 * button turns that into a scene load or a bus recommendation. L() writes the choice to the
 * progress store under LEVEL and SelectedButtonFunction() draws from there, so the store must be
 * written before the redraw. The separate key Level receives the mission actually being started.
 * Starting goes through the loading scene, which opens whatever LevelToLoad holds, so that is set
 * before each load. Missions count from 1 while the arrays count from 0, hence the n - 1
 * throughout.
 */
#include "menus/LevelsManager.h"

#include "menus/BusSelectionGUI.h"
#include "menus/MenuAds.h"
#include "menus/RecommendationsScript.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Typewriter.h"
#include "state/Keys.h"

namespace brindor {

namespace {

constexpr int kGamePlayScene = 2;
constexpr int kLoadingToMission = 3;

// Both ends count: 1 and 50 pass, 0 and 51 do not. Passing this is what makes n - 1 a valid index
// into the per-mission arrays.
bool IsMission(int n) {
    return n >= 1 && n <= kMenuMissions;
}

void Show(engine::Tween* t) {
    if (t) {
        t->PlayForward();
    }
}
void Hide(engine::Tween* t) {
    if (t) {
        t->PlayBackward();
    }
}

// The typewriter is a component on the label's own object. Null when either is missing, so callers
// test the result.
engine::Typewriter* TypewriterOf(engine::Label* label) {
    return label ? label->gameObject().GetComponent<engine::Typewriter>() : nullptr;
}

// The bus the player drives as the missions see it: a stored index that is not a garage bus
// reads as the first bus, which is what the mission then spawns.
int SelectedBus() {
    const int bus = engine::Progress().GetInt(keys::SELECTEDBUS);
    return bus >= 0 && bus < keys::kBusCount ? bus : 0;
}

} // namespace

// Only the reading is corrected: a stored 0 or 51 gives 1 here but stays in the store until L() or
// OnStart() writes over it.
int LevelsManager::HighlightedMission() {
    const int n = engine::Progress().GetInt(keys::LEVEL);
    return IsMission(n) ? n : 1;
}

// Each start goes back to mission 1, in the member and in the store alike; SelectMissionButton()
// reads the first and the highlight the second, so they must agree.
void LevelsManager::OnStart() {
    levelNumber_ = 1;
    engine::Progress().SetInt(keys::LEVEL, 1);
    SelectedButtonFunction();
    if (LevelFirstObjective) {
        LevelFirstObjective->SetActive(engine::Progress().GetInt(keys::FIRSTIMEOBJECTIVE) == 1);
    }
    menuads::IfAllowed(&AdsManager::ShowBannerBottomRight);
}

// Cash, fuel, highlight and locks are read afresh every frame, so a change made elsewhere in the
// store shows up without anyone notifying this panel.
void LevelsManager::OnFrame() {
    auto& store = engine::Progress();
    if (CashLevelsLabel) {
        CashLevelsLabel->text = std::to_string(store.GetInt(keys::CASH));
    }
    if (FuelLevelsSprite) {
        FuelLevelsSprite->setFillAmount(store.GetFloat(keys::FUEL));
    }
    SelectedButtonFunction();
    CheckLocks();
}

void LevelsManager::SelectedButtonFunction() {
    for (engine::Sprite* s : UnSelectedButton) {
        if (s) {
            s->setEnabled(true);
        }
    }
    // A stored highlight that is not a mission (an old or edited save) shows mission 1.
    const int n = HighlightedMission();
    // There is one highlight frame for all the buttons; it is moved to the chosen button's offset,
    // so mission 50 uses slot 49.
    if (SelectedRect) {
        if (auto* layout = SelectedRect->GetComponent<engine::RectLayout>()) {
            layout->offset = AllBtnRects[std::size_t(n - 1)];
        }
    }
    const std::size_t i = std::size_t(n - 1);
    if (ObjectiveText) {
        ObjectiveText->text = Objectives[i];
    }
    for (auto [label, text] :
         {std::pair{missionTitle, &Titles[i]}, std::pair{missionKind, &Kinds[i]},
          std::pair{missionDetails, &Details[i]}}) {
        if (label) {
            label->text = *text;
        }
    }
}

void LevelsManager::CheckLocks() {
    auto& store = engine::Progress();
    // Lock[nn - 1] covers mission nn + 1: completing mission 1 takes away Lock[0], the one on
    // mission 2. The loop ends at 49 because there are only 49 locks and mission 50 opens nothing
    // after it. Locks are only taken away here, never put back.
    for (int nn = 1; nn < kMenuMissions; ++nn) {
        engine::Sprite* lock = Lock[std::size_t(nn - 1)];
        if (lock && store.GetInt(keys::MissionCompleteKey(nn)) == 1) {
            lock->gameObject().SetActive(false);
        }
    }
    for (int n = 1; n <= kMenuMissions; ++n) {
        if (engine::GameObject* mark = DoneMark[std::size_t(n - 1)]) {
            const bool won = store.GetInt(keys::MissionWonKey(n)) == 1;
            // Unlike the locks, a mark follows its key both ways, and SetActive is called only
            // when the state differs.
            if (mark->activeSelf() != won) {
                mark->SetActive(won);
            }
        }
    }
}

// The typewriter is rewound and switched off before the text changes and switched on again last,
// so it starts on the new objective from its beginning. A number outside 1-50 changes nothing.
void LevelsManager::L(int n) {
    if (!IsMission(n)) {
        return;
    }
    engine::Typewriter* typing = TypewriterOf(ObjectiveText);
    if (typing) {
        typing->ResetToBeginning();
        typing->setEnabled(false);
    }
    levelNumber_ = n;
    engine::Progress().SetInt(keys::LEVEL, n);
    if (ClearsFirstHint(n)) {
        // The flag goes to 0 first, because FirstLevelObjective() hides the hint only when it
        // reads 0.
        engine::Progress().SetInt(keys::FIRSTIMEOBJECTIVE, 0);
        FirstLevelObjective();
    }
    SelectedButtonFunction();
    if (typing) {
        typing->setEnabled(true);
    }
}

void LevelsManager::FirstLevelObjective() {
    if (LevelFirstObjective && engine::Progress().GetInt(keys::FIRSTIMEOBJECTIVE) == 0) {
        LevelFirstObjective->SetActive(false);
    }
}

void LevelsManager::Toast() {
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().ShowToast(kNoFuelToast);
    }
}

// Two scene numbers are at work: scene 3, the loading screen, opens now, and scene 2 is left in
// LevelToLoad for it to open when its bar is full.
void LevelsManager::StartMission(int n) {
    engine::Progress().SetInt(keys::Level, n);
    LevelToLoad = kGamePlayScene;
    engine::Scenes().LoadScene(kLoadingToMission);
}

void LevelsManager::ShowContainers(bool shown) {
    for (engine::Tween* t : {topContainer, objectiveContainer, buttonsContainer, bottomContainer}) {
        shown ? Show(t) : Hide(t);
    }
}

void LevelsManager::SelectMissionButton() {
    menuads::IfAllowed(&AdsManager::HideBannerBottom);
    const int n = levelNumber_;
    auto& store = engine::Progress();
    // Every press ends with the button interstitial, whichever way it goes.
    struct Interstitial {
        // As a destructor this covers each way out below: no valid mission, no fuel, the
        // recommendation panel and the normal start, where it runs after the load has been
        // requested.
        ~Interstitial() { menuads::IfAllowed(&AdsManager::ShowInterstitialButton); }
    } interstitial;
    if (!IsMission(n)) {
        return;
    }
    // Missions 1-5 skip the tank check. Mission 6 with fuel at 0 shows the toast and leaves the
    // panel as it was.
    if (NeedsFuel(n) && store.GetFloat(keys::FUEL) <= 0) {
        Toast();
        return;
    }
    // Written before the bus check, so the store already names this mission while the
    // recommendation panel is open.
    store.SetInt(keys::Level, n);
    const int expected = ExpectedBus[std::size_t(n - 1)];
    // With 2 expected and bus 0 selected, the panel opens instead of the mission; kAnyBus goes
    // straight on to the load.
    if (expected != kAnyBus && SelectedBus() != expected) {
        // A stored bus that is no garage bus is put right, so the panel and the mission agree.
        if (store.GetInt(keys::SELECTEDBUS) != SelectedBus()) {
            store.SetInt(keys::SELECTEDBUS, SelectedBus());
        }
        ShowContainers(false);
        if (RecommendationPanel) {
            if (auto* offer =
                    RecommendationPanel->gameObject().GetComponent<RecommendationsScript>()) {
                offer->setEnabled(true);
            }
        }
        Show(RecommendationPanel);
        return;
    }
    LevelToLoad = kGamePlayScene;
    engine::Scenes().LoadScene(kLoadingToMission);
}

// Declining the offered bus starts the mission with the one selected now. Fuel is checked again
// for missions 6-50; when it has run out, the containers are already back and the player stays on
// the selection with a toast.
void LevelsManager::NoThanksButton() {
    Hide(RecommendationPanel);
    ShowContainers(true);
    const int n = levelNumber_;
    if (n >= 1 && n <= 5) {
        StartMission(n);
    } else if (IsMission(n)) {
        if (engine::Progress().GetFloat(keys::FUEL) > 0) {
            StartMission(n);
        } else {
            Toast();
        }
    }
}

// Leads to the garage, undoing the hand-over: this component goes off, and the garage's panel,
// component and 3D set come on. The banner is hidden through Call, so it comes down even when ads
// have been removed.
void LevelsManager::BackToMainMenuButton() {
    Hide(thisPanel);
    setEnabled(false);
    Show(busGaragePanel);
    if (busSelection) {
        busSelection->setEnabled(true);
    }
    if (busGarage) {
        busGarage->SetActive(true);
    }
    if (Buses) {
        Buses->SetActive(true);
    }
    menuads::Call(&AdsManager::HideBannerBottom);
}

void LevelsManager::TypeWtiterEffectOn() {
    engine::Typewriter* typing = TypewriterOf(ObjectiveText);
    const auto* group =
        thisPanel ? thisPanel->gameObject().GetComponent<engine::GroupAlpha>() : nullptr;
    // Only an alpha of exactly 1 counts as shown. A panel halfway through its fade, or one without
    // a GroupAlpha, has its objective switched off instead.
    const bool shown = group && group->alpha() == 1.0f;
    if (!shown) {
        if (typing) {
            typing->setEnabled(false);
        }
        if (ObjectiveText) {
            ObjectiveText->setEnabled(false);
        }
        return;
    }
    if (typing) {
        typing->ResetToBeginning();
        typing->setEnabled(true);
    }
    if (ObjectiveText) {
        ObjectiveText->setEnabled(true);
    }
    SelectedButtonFunction();
}

} // namespace brindor
