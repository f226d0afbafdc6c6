/*
 * Gathers the state of a run from the active scene, the stored progress, the clock, the input
 * system and the optional autopilot into one indented JSON text. Lookups in the scene are guarded,
 * so a run with no active scene, or with a scene that is not a mission, still gives a report, with
 * neutral values for what it lacks. MenuPanelShown supplies one of the fields. WriteRunReport puts
 * the same text in a file, replacing what was there.
 */
#include "app/RunReport.h"

#include "autopilot/Autopilot.h"
#include "menus/LevelsManager.h"
#include "menus/MainMenuScript.h"
#include "mission/CourseKind.h"
#include "mission/General.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/Tween.h"
#include "state/Keys.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace brindor::app {

namespace {
// Which panel of the main menu is fully shown: "levelSelection", "garage", "mainMenu" or "".
std::string MenuPanelShown(const engine::Scene* scene) {
    const MainMenuScript* menu = scene ? scene->FindObjectOfType<MainMenuScript>(true) : nullptr;
    if (!menu) {
        return "";
    }
    // A tween counts only at a factor of exactly 1, so a panel part-way through its move gives no
    // name. A null panel counts as not shown, and the first match below wins.
    const auto shown = [](const engine::Tween* t) { return t && t->factor() == 1.0f; };
    if (shown(menu->levelsPanel)) {
        return "levelSelection";
    }
    if (shown(menu->busGaragePanel)) {
        return "garage";
    }
    return shown(menu->thisPanel) ? "mainMenu" : "";
}
} // namespace

std::string RunReportJson(engine::Runtime& runtime, const autopilot::Autopilot* autopilot) {
    // Keeps the keys in the order they are set, so the reports of different runs line up.
    nlohmann::ordered_json j;
    auto& store = engine::Progress();
    const bool hasScene = runtime.scenes().hasActive();
    j["scene"] = hasScene ? runtime.scene().buildIndex() : -1;
    j["sceneName"] = hasScene ? runtime.scene().name() : "";
    j["level"] = store.GetInt(keys::Level);
    j["courseKind"] = hasScene ? std::string(CourseKind::Of(runtime.scene())) : "none";
    j["bus"] = store.GetInt(keys::SELECTEDBUS);
    std::string outcome = "none";
    std::string failReason;
    // Stays null without a General, which sets a missing countdown apart from one that reached 0.
    nlohmann::json countdown = nullptr;
    std::string countdownText;
    General* general = hasScene ? runtime.scene().FindObjectOfType<General>(true) : nullptr;
    if (general) {
        if (general->endScreen == General::EndScreen::Complete) {
            outcome = "complete";
        } else if (general->endScreen == General::EndScreen::Fail) {
            outcome = "fail";
        }
        if (general->failReasonText) {
            failReason = general->failReasonText->text;
        }
        countdown = general->gamePlayTimer;
        if (general->gamePlayTimerText) {
            countdownText = general->gamePlayTimerText->text;
        }
    }
    j["outcome"] = outcome;
    j["failReason"] = failReason;
    j["countdownLeft"] = countdown;
    j["countdownText"] = countdownText;
    j["cash"] = store.GetInt(keys::CASH);
    j["fuel"] = store.GetFloat(keys::FUEL);
    j["health"] = store.GetFloat(keys::HEALTH);
    j["frames"] = runtime.clock().frameCount();
    const engine::InputSystem* input = engine::InputSystem::Current();
    j["missedPresses"] = input ? input->missedPresses() : 0;
    if (engine::GameObject* bus = hasScene ? runtime.scene().FindWithTag("Player") : nullptr) {
        const glm::vec3 p = bus->position();
        j["busPosition"] = {p.x, p.y, p.z};
    } else {
        j["busPosition"] = nullptr;
    }
    j["menuPanel"] = MenuPanelShown(hasScene ? &runtime.scene() : nullptr);
    nlohmann::json done = nlohmann::json::array();
    if (const LevelsManager* levels =
            hasScene ? runtime.scene().FindObjectOfType<LevelsManager>(true) : nullptr) {
        // Missions count from 1 but DoneMark from 0, so mission 7 is read from DoneMark[6].
        for (int n = 1; n <= kMenuMissions; ++n) {
            const engine::GameObject* mark = levels->DoneMark[std::size_t(n - 1)];
            if (mark && mark->activeInHierarchy()) {
                done.push_back(n);
            }
        }
    }
    j["missionsMarkedDone"] = done;
    // The whole object is left out when no autopilot is given, so a reader must test for the key.
    if (autopilot) {
        nlohmann::ordered_json a;
        a["state"] = autopilot->state();
        a["gaveUp"] = autopilot->gaveUpReason();
        a["countdownTotal"] = autopilot->countdownTotal();
        a["hits"] = autopilot->hits();
        a["fuelUsed"] = autopilot->fuelUsed();
        j["autopilot"] = a;
    }
    return j.dump(2) + "\n";
}

bool WriteRunReport(engine::Runtime& runtime, const std::filesystem::path& file, std::string& error,
                    const autopilot::Autopilot* autopilot) {
    std::ofstream out(file, std::ios::trunc);
    out << RunReportJson(runtime, autopilot);
    // Closing flushes the buffer before the test below, so a write that fails only then is still
    // reported. A file that could not be opened fails the same test.
    out.close();
    if (!out) {
        error = "The report could not be written to " + file.string() + ".";
        return false;
    }
    return true;
}

} // namespace brindor::app
