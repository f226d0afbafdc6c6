/*
 * Owns its objects and takes their components through created, enabled, started, disabled and
 * destroyed, guarded by flags on the component. Register lists a component for the per-frame calls
 * it overrides, and Refresh compares its flags with its object's state and fires the callbacks
 * that are due. Starts and destruction are queued until the frame loop calls RunPendingStarts and
 * FlushDestroyed. Activate wakes a loaded scene, and TearDown must run before the scene is
 * deleted, since deletion fires no callbacks.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Runtime.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

Scene::Scene(Runtime& runtime, int buildIndex, std::string name)
    : runtime_(runtime), buildIndex_(buildIndex), name_(std::move(name)) {}

// Objects are freed without callbacks here: TearDown has already ended their lives.
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) {
        o.SetParent(parent, false);
    }
    return o;
}

GameObject& Scene::Spawn(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                         GameObject* parent) {
    // Build inactive so the prefab's components wake only once the whole object exists.
    GameObject& o = CreateObject(prefab.name, parent);
    // Set directly, as SetActive would call RefreshObject. While it is false, components added by
    // build get no callbacks.
    o.activeSelf_ = false;
    o.UpdateActiveInHierarchy();
    // World placement, set before build so that the builder can already read it.
    o.setPosition(position);
    o.setRotation(rotation);
    if (prefab.build) {
        prefab.build(o);
    }
    // Wakes the components, the object's own before its children's, unless a parent is inactive or
    // the scene is loading.
    o.SetActive(true);
    return o;
}

namespace {
Sequence DestroyLater(Scene& scene, GameObject& object, float seconds) {
    co_await GameSeconds{seconds};
    scene.Destroy(object);
}
} // namespace

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroyed_ || object.destroyPending_) {
        return;
    }
    if (delaySeconds > 0) {
        // Owned by the object, so the timer is stopped if the object is destroyed earlier by other
        // means.
        runtime_.sequences().Start(DestroyLater(*this, object, delaySeconds), &object);
        return;
    }
    object.destroyPending_ = true;
    // The object stays active and findable until FlushDestroyed; the flag above keeps it from
    // being queued twice.
    destroyQueue_.push_back(&object);
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) {
            return o.get();
        }
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) {
            found.push_back(o.get());
        }
    }
    return found;
}

// --- component life ------------------------------------------------------------------------

void Scene::Register(Component& c, CallbackMask mask) {
    // Kept on the component because Unlist and Adopt need to know its lists later.
    c.wantsPhysicsStep_ = mask.physicsStep;
    c.wantsFrame_ = mask.frame;
    c.wantsLateFrame_ = mask.lateFrame;
    if (mask.physicsStep) {
        physicsList_.push_back(&c);
    }
    if (mask.frame) {
        frameList_.push_back(&c);
    }
    if (mask.lateFrame) {
        lateList_.push_back(&c);
    }
    if (!loading_) {
        Refresh(c);
    }
}

void Scene::Refresh(Component& c) {
    if (c.destroyed_) {
        return;
    }
    GameObject& o = *c.gameObject_;
    // OnCreated runs once, when the object is first active, even for a disabled component. The
    // flag is set before the call so that a nested Refresh cannot run it again.
    if (!c.created_ && o.activeInHierarchy_ && !o.destroyed_) {
        c.created_ = true;
        c.OnCreated();
    }
    // Read again: OnCreated may have switched its own object or itself off.
    const bool shouldLive =
        c.created_ && c.enabled_ && o.activeInHierarchy_ && !o.destroyed_ && !c.destroyed_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        c.OnEnabled();
        // Switching off and on again repeats OnEnabled but not OnStart.
        if (!c.started_) {
            QueueStart(c);
        }
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        c.OnDisabled();
    }
}

void Scene::RefreshObject(GameObject& o) {
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Refresh(*o.components_[i]);
    }
    // Copied because callbacks may re-parent; a child that has moved away is skipped below.
    const auto children = o.children_;
    for (auto* child : children) {
        if (child->parent_ == &o) {
            RefreshObject(*child);
        }
    }
}

void Scene::QueueStart(Component& c) {
    // Turning a component off and on before its start would otherwise list it twice.
    if (!c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
}

void Scene::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        // Swapping lets OnStart queue further starts without disturbing this loop; the outer loop
        // runs them in the same call.
        batch.swap(pendingStarts_);
        for (auto* c : batch) {
            c->startQueued_ = false;
            if (c->live_ && !c->started_) {
                c->started_ = true;
                c->OnStart();
            }
        }
    }
}

void Scene::CallPhysicsStep() {
    // The size is fixed up front: with 5 entries, one added during the pass becomes the sixth and
    // waits for the next pass. Access by index stays valid when the list grows, and destroyed
    // components are null until CompactLists.
    const std::size_t n = physicsList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = physicsList_[i];
        if (c && c->live_ && c->started_) {
            c->OnPhysicsStep();
        }
    }
}

void Scene::CallFrame() {
    const std::size_t n = frameList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        if (c && c->live_ && c->started_) {
            c->OnFrame();
        }
    }
}

void Scene::CallLateFrame() {
    const std::size_t n = lateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = lateList_[i];
        if (c && c->live_ && c->started_) {
            c->OnLateFrame();
        }
    }
}

void Scene::Activate() {
    // Cleared first, so Register and SetActive stop holding back callbacks for whatever the passes
    // below create.
    loading_ = false;
    // Pass 1: created, in scene order. Objects made by these callbacks wake as they are made.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (std::size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            if (!c.created_ && !c.destroyed_ && o.activeInHierarchy_ && !o.destroyed_) {
                c.created_ = true;
                c.OnCreated();
            }
        }
    }
    // Pass 2: enabled (and queued for start).
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (std::size_t k = 0; k < o.components_.size(); ++k) {
            // The separate pass means that OnEnabled of a loaded component finds the other active
            // ones already created.
            Refresh(*o.components_[k]);
        }
    }
}

void Scene::Unlist(Component& c) {
    auto drop = [&c, this](std::vector<Component*>& list, bool wanted) {
        if (!wanted) {
            return;
        }
        // A hole instead of an erase: [A, B, C] without B is [A, null, C], so no index shifts, and
        // CompactLists makes it [A, C] in one sweep.
        auto it = std::find(list.begin(), list.end(), &c);
        if (it != list.end()) {
            *it = nullptr;
            listsHaveHoles_ = true;
        }
    };
    drop(physicsList_, c.wantsPhysicsStep_);
    drop(frameList_, c.wantsFrame_);
    drop(lateList_, c.wantsLateFrame_);
    std::erase(pendingStarts_, &c);
}

void Scene::CompactLists() {
    if (!listsHaveHoles_) {
        return;
    }
    std::erase(physicsList_, nullptr);
    std::erase(frameList_, nullptr);
    std::erase(lateList_, nullptr);
    listsHaveHoles_ = false;
}

namespace {
void CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto* c : o.children()) {
        CollectSubtree(*c, out);
    }
}
} // namespace

void Scene::FlushDestroyed() {
    bool any = false;
    // Callbacks below may call Destroy again; those objects go in the same flush.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> roots;
        roots.swap(destroyQueue_);
        for (auto* root : roots) {
            // Happens when a parent and its child were both queued and the parent came first.
            if (root->destroyed_) {
                continue;
            }
            any = true;
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            // The whole subtree is disabled before the first OnDestroyed, so OnDisabled can still
            // use its neighbours.
            for (auto* o : subtree) {
                for (std::size_t k = 0; k < o->components_.size(); ++k) {
                    Component& c = *o->components_[k];
                    if (c.live_) {
                        c.live_ = false;
                        c.OnDisabled();
                    }
                }
            }
            std::unordered_set<const void*> owners;
            for (auto* o : subtree) {
                o->destroyed_ = true;
                owners.insert(o);
                for (std::size_t k = 0; k < o->components_.size(); ++k) {
                    Component& c = *o->components_[k];
                    if (!c.destroyed_) {
                        c.destroyed_ = true;
                        if (c.created_) {
                            c.OnDestroyed();
                        }
                    }
                    Unlist(c);
                }
            }
            // After the callbacks, so sequences they started for these objects are stopped too.
            runtime_.sequences().StopOwnedByAny(owners);
            if (root->parent_) {
                std::erase(root->parent_->children_, root);
                root->parent_ = nullptr;
                transform_stamps::SetParent(root->stampSlot_, transform_stamps::kNoSlot);
                root->Moved(); // it now stands where its own transform puts it
            }
        }
    }
    if (any) {
        // Keep destroyed objects readable until the scene goes, so stale pointers stay safe.
        auto dead = std::stable_partition(objects_.begin(), objects_.end(),
                                          [](const auto& o) { return !o->destroyed_; });
        // The stable partition keeps creation order among the living, which decides what Find
        // returns first.
        std::move(dead, objects_.end(), std::back_inserter(graveyard_));
        objects_.erase(dead, objects_.end());
    }
    CompactLists();
}

void Scene::TearDown() {
    for (auto& o : objects_) {
        for (auto& c : o->components_) {
            if (c->live_) {
                c->live_ = false;
                c->OnDisabled();
            }
        }
    }
    std::unordered_set<const void*> owners;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        o.destroyed_ = true;
        owners.insert(&o);
        for (std::size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            if (!c.destroyed_) {
                c.destroyed_ = true;
                if (c.created_) {
                    c.OnDestroyed();
                }
            }
        }
    }
    runtime_.sequences().StopOwnedByAny(owners);
    pendingStarts_.clear();
    destroyQueue_.clear();
}

// Takes in an object without firing callbacks: live components stay live. Children are not
// followed, so each object of a hierarchy has to be adopted on its own.
void Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& o = *object;
    o.scene_ = this;
    objects_.push_back(std::move(object));
    for (auto& c : o.components_) {
        if (c->wantsPhysicsStep_) {
            physicsList_.push_back(c.get());
        }
        if (c->wantsFrame_) {
            frameList_.push_back(c.get());
        }
        if (c->wantsLateFrame_) {
            lateList_.push_back(c.get());
        }
        // The flag refers to the previous scene's queue; left set, it would make QueueStart skip
        // the component, leaving it without OnStart.
        c->startQueued_ = false;
        if (c->live_ && !c->started_) {
            QueueStart(*c);
        }
    }
}

} // namespace engine
