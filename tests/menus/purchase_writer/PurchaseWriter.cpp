// Child program of the purchase crash test: opens the store given on the command line, opens
// the garage with 3000 coins on a fresh store, steps to the coach and buys it in frame 6, then
// runs on until it is killed. Each frame the store commits as the game's does, and the frame's
// number is printed on stdout once its commit has returned.
#include "content/GameData.h"
#include "content/menu/GarageScene.h"
#include "menus/BusSelectionGUI.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Button.h"
#include "state/Keys.h"

#include <string>
#include <unistd.h>

namespace keys = brindor::keys;

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    engine::ProgressStore store(argv[1]);
    if (!store.persistent() || !store.TakeNotices().empty()) {
        return 3;
    }
    store.SetDurableKeyPredicate(keys::IsDurable);
    engine::SetProgress(&store);
    const bool fresh = !store.HasKey(keys::CASH);
    if (fresh) {
        store.SetInt(keys::CASH, 3000);
    }
    engine::Runtime rt;
    rt.scenes().Register(1, "MainMenu", [](engine::Scene& s) {
        brindor::content::menu::BuildGarageScene(s, brindor::content::Data());
    });
    rt.scenes().OpenNow(1);
    for (int n = 1;; ++n) {
        if (fresh && n == 4) {
            engine::ClickHandler(rt.scene(), "Next");
        }
        if (fresh && n == 6) {
            engine::ClickHandler(rt.scene(), "BusPurchaseButton");
        }
        store.SetInt("frame", n);
        rt.Frame(1.0 / 30);
        store.CommitFrame();
        if (!store.persistent()) {
            return 4;
        }
        const std::string line = std::to_string(n) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 5;
        }
    }
}
