#pragma once

#include "platform/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Runtime;

using SceneBuilder = std::function<void(Scene&)>;

// A scene requested in the background: ready (progress 0.9) at the end of the frame it was
// asked for, and switched to at the end of the first frame in which activation is allowed.
struct PendingSceneLoad {
    int buildIndex = -1;
    bool allowSceneActivation = false;
    float progress = 0;
    bool isDone = false;
};

// The scenes of the game by build index, and the switch between them. A switch asked for
// during a frame takes effect at the end of that frame: the old scene is torn down, objects
// marked to survive move over, and the new scene is built and activated.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}
    ~SceneManager();

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool IsRegistered(int buildIndex) const { return builders_.count(buildIndex) > 0; }

    // Opens the scene at the end of this frame. The last request of a frame wins.
    void LoadScene(int buildIndex);
    std::shared_ptr<PendingSceneLoad> LoadSceneAsync(int buildIndex);

    // Opens a scene at once (start-up and tests, outside a frame).
    void OpenNow(int buildIndex);

    Scene& active() const { return *active_; }
    bool hasActive() const { return bool(active_); }
    int activeBuildIndex() const { return active_ ? active_->buildIndex() : -1; }
    int loadsCompleted() const { return loadsCompleted_; }

    // End of frame: carries out a requested switch, if any.
    void ApplyPendingSwitch();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    void Switch(int buildIndex);

    Runtime& runtime_;
    std::map<int, Entry> builders_;
    std::unique_ptr<Scene> active_;
    int requested_ = -1;
    std::shared_ptr<PendingSceneLoad> async_;
    int loadsCompleted_ = 0;
};

} // namespace engine
