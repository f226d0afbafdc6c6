#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace brindor {

// A loader that follows the real load: it loads the main menu in the background and lets it
// in once the load reports 0.9, its bar showing the progress. No scene of the game holds it
// today; it is there for a scene that needs a real load.
class LoadingScript : public engine::Component {
public:
    engine::Sprite* loadingFillBar = nullptr;
    std::shared_ptr<engine::PendingSceneLoad> _asyncOperation;
    bool _check = false;

    void OnStart() override;
    void OnFrame() override;

private:
    engine::Sequence LoadRoutine();
};

} // namespace brindor
