/*
 * Loads the main menu in the background and shows the load's own progress on a bar, letting the
 * scene in near the end.
 */
#include "menus/LoadingScript.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Sprite.h"
#include "state/SceneIndex.h"

namespace brindor {

void LoadingScript::OnStart() {
    engine::Clock().setTimeScale(1);
    StartSequence(LoadRoutine());
}

engine::Sequence LoadingScript::LoadRoutine() {
    co_await engine::NextFrame{};
    _asyncOperation = engine::Scenes().LoadSceneAsync(scenes::kMainMenu);
    _check = true;
}

void LoadingScript::OnFrame() {
    // Nothing to follow until LoadRoutine() has resumed after its one-frame wait and stored the
    // load.
    if (!_check || !_asyncOperation) {
        return;
    }
    if (loadingFillBar) {
        loadingFillBar->setFillAmount(_asyncOperation->progress);
    }
    // A progress of 0.89 still waits; from 0.9 on the scene may activate.
    if (_asyncOperation->progress >= 0.9f) {
        _asyncOperation->allowSceneActivation = true;
    }
}

} // namespace brindor
