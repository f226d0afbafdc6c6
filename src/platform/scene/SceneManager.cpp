/*
 * Keeps one scene open and swaps it for another at the end of a frame. LoadScene and
 * LoadSceneAsync only note what is wanted and ApplyPendingSwitch acts on it later, while OpenNow
 * goes straight to Switch. Switch closes the old scene, carries the survivors over, builds and
 * activates the new one, and tells the services before and after. An unregistered index is
 * reported on stderr and leaves the open scene alone.
 */
#include "platform/scene/SceneManager.h"

#include "platform/scene/Runtime.h"

#include <cstdio>

namespace engine {

SceneManager::~SceneManager() {
    if (active_) {
        active_->TearDown();
        active_.reset();
    }
}

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    builders_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        std::fprintf(stderr, "[scenes] no scene has build index %d; staying in this one\n",
                     buildIndex);
        return;
    }
    requested_ = buildIndex;
}

std::shared_ptr<PendingSceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    auto load = std::make_shared<PendingSceneLoad>();
    load->buildIndex = buildIndex;
    if (!IsRegistered(buildIndex)) {
        std::fprintf(stderr, "[scenes] no scene has build index %d; staying in this one\n",
                     buildIndex);
        return load;
    }
    async_ = load;
    return load;
}

void SceneManager::OpenNow(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        std::fprintf(stderr, "[scenes] no scene has build index %d\n", buildIndex);
        return;
    }
    Switch(buildIndex);
}

void SceneManager::ApplyPendingSwitch() {
    int target = requested_;
    // Cleared before Switch runs, so a LoadScene made while the new scene is being built is kept
    // for the next call.
    requested_ = -1;
    // A plain request goes first; the background load is looked at only when there is none.
    if (target < 0 && async_) {
        // Building is quick here; the load reports ready and waits to be allowed in.
        if (async_->allowSceneActivation) {
            target = async_->buildIndex;
        } else {
            async_->progress = 0.9f;
        }
    }
    if (target < 0) {
        return;
    }
    auto async = std::move(async_);
    Switch(target);
    if (async) {
        async->progress = 1.0f;
        async->isDone = true;
    }
}

void SceneManager::Switch(int buildIndex) {
    const Entry& entry = builders_.at(buildIndex);
    std::vector<std::unique_ptr<GameObject>> survivors;
    if (active_) {
        Scene& old = *active_;
        old.FlushDestroyed();
        // Survivors leave first: whole hierarchies whose root asked to survive.
        auto& objs = old.objects_;
        // Moving the pointer leaves the object itself where it is, so root() still works for a
        // child met after its parent has been taken.
        for (auto& o : objs) {
            if (o->root()->survives_) {
                survivors.push_back(std::move(o));
            }
        }
        std::erase(objs, nullptr);
        // Services hear of the closing before TearDown, while the scene's remaining objects are
        // still there to be looked up.
        for (auto* s : runtime_.services()) {
            s->SceneClosing(old);
        }
        old.TearDown();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(runtime_, buildIndex, entry.name);
    for (auto& s : survivors) {
        active_->Adopt(std::move(s));
    }
    if (entry.builder) {
        entry.builder(*active_);
    }
    active_->Activate();
    ++loadsCompleted_;
    for (auto* s : runtime_.services()) {
        s->SceneOpened(*active_);
    }
}

} // namespace engine
