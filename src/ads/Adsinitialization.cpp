/*
 * OnStart launches a sequence that waits out the delay, then reaches the scene list through its
 * own game object and loads the next index.
 */
#include "ads/Adsinitialization.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace brindor {

void Adsinitialization::OnStart() {
    Initializeonce = false;
    StartSequence(OpenNextScene());
}

engine::Sequence Adsinitialization::OpenNextScene() {
    co_await engine::GameSeconds{kDelaySeconds};
    auto& scene = gameObject().scene();
    scene.runtime().scenes().LoadScene(scene.buildIndex() + 1);
}

} // namespace brindor
