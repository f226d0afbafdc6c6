#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TransformStamps.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// Which per-frame callbacks a component type overrides; the scene only calls those.
struct CallbackMask {
    bool physicsStep = false;
    bool frame = false;
    bool lateFrame = false;
};

template <class T> constexpr CallbackMask CallbacksOf() {
    return CallbackMask{
        !std::is_same_v<decltype(&T::OnPhysicsStep), decltype(&Component::OnPhysicsStep)>,
        !std::is_same_v<decltype(&T::OnFrame), decltype(&Component::OnFrame)>,
        !std::is_same_v<decltype(&T::OnLateFrame), decltype(&Component::OnLateFrame)>};
}

// An object of a scene: a name, a tag, a place in the hierarchy, a transform relative to its
// parent, an active flag and its components. Objects are created and owned by their scene.
//
// Space: right-handed, +Y up, an object faces its -Z axis (forward), +X is its right. A
// heading of h degrees is a turn of h about +Y (counter-clockwise seen from above).
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Hierarchy. SetParent keeps the world placement unless told otherwise.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent, bool keepWorldPlacement = true);
    void Detach() { SetParent(nullptr); }
    void DetachChildren();
    GameObject* root();
    // A direct child by name, or a descendant at a "a/b/c" path.
    GameObject* FindChild(std::string_view path) const;
    // The first descendant (depth first) with this name, or null.
    GameObject* FindDescendant(std::string_view name) const;

    // Activation: an object is active in the hierarchy when it and all its parents are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Transform relative to the parent.
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        Moved();
    }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q) {
        localRotation_ = glm::normalize(q);
        Moved();
    }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s) {
        localScale_ = s;
        Moved();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    // Transform in the world.
    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    // Degrees: x = pitch, y = heading (yaw), z = roll, applied as yaw · pitch · roll.
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::mat4 localToWorld() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    // A number that grows whenever the object's placement in the world may have changed: the
    // latest of the stamps its own and its parents' transform changes (and re-parenting) took
    // from one counter shared by all objects. Followers compare it with the one they last saw
    // instead of recomputing the world placement.
    std::uint64_t transformStamp() const { return transform_stamps::Latest(stampSlot_); }
    // Where that stamp is kept: followers of many objects ask the table by slot.
    transform_stamps::Slot transformStampSlot() const { return stampSlot_; }

    void Translate(glm::vec3 delta) { setPosition(position() + delta); }
    // Turns the object about its own axes by Euler angles in degrees.
    void Rotate(glm::vec3 degrees);
    // Turns the object so that its forward points at the target.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    // Components.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c), CallbacksOf<T>());
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // This object's or the first descendant's component of type T.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (auto* child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (auto* child : children_) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keeps this object (and its hierarchy) when the scene switches. Applies to the root.
    void DontDestroyOnLoad();
    bool survivesSceneSwitch() const { return survives_; }
    // True once destroyed (the object stays readable until its scene is torn down).
    bool destroyed() const { return destroyed_; }
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> c, CallbackMask mask);
    void UpdateActiveInHierarchy();
    glm::mat4 ParentToWorld() const;
    glm::quat ParentRotation() const;
    void Moved();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    transform_stamps::Slot stampSlot_; // its transform stamp, in the dense table
    // localToWorld as last worked out, and the transform stamp it was worked out at: drawing
    // and physics ask it of thousands of objects a frame that mostly stand still.
    mutable glm::mat4 world_{1};
    mutable std::uint64_t worldStamp_ = UINT64_MAX;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survives_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

// Moves `current` towards `target` by at most `maxDelta`, never past it.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
// A rotation of `degrees` about +Y: a heading.
glm::quat Heading(float degrees);
glm::quat FromEuler(glm::vec3 degrees);
glm::vec3 ToEuler(glm::quat q);

} // namespace engine
