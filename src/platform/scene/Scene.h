#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

// One open scene: its objects in creation order (the scene order callbacks follow) and the
// lists of components that want per-frame callbacks.
class Scene {
public:
    Scene(Runtime& runtime, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Runtime& runtime() const { return runtime_; }
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Spawns a fresh copy of the prefab at a world position and rotation.
    GameObject& Spawn(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                      GameObject* parent = nullptr);
    // Destroys the object and its children at the end of this frame, or after a delay of
    // game time.
    void Destroy(GameObject& object, float delaySeconds = 0);

    // Lookups over active objects unless told otherwise.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) {
                continue;
            }
            if (auto* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) {
                continue;
            }
            for (const auto& c : o->components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found.push_back(t);
                }
            }
        }
        return found;
    }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // While its builder runs the scene is loading: components get no callbacks until it ends.
    bool loading() const { return loading_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Runtime;

    // Component life, driven by activation changes.
    void Register(Component& c, CallbackMask mask);
    void Refresh(Component& c);
    void RefreshObject(GameObject& o); // the object's components, then its children's
    void QueueStart(Component& c);
    void RunPendingStarts();
    void CallPhysicsStep();
    void CallFrame();
    void CallLateFrame();
    // After the builder: created for every active component in scene order, then enabled.
    void Activate();
    void FlushDestroyed();
    // Ends the life of every object (except those moving to the next scene).
    void TearDown();
    void Adopt(std::unique_ptr<GameObject> object); // a survivor from the previous scene
    void Unlist(Component& c);
    void CompactLists();

    Runtime& runtime_;
    int buildIndex_;
    std::string name_;
    bool loading_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> graveyard_; // destroyed, kept readable
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> physicsList_, frameList_, lateList_;
    bool listsHaveHoles_ = false;
};

} // namespace engine
