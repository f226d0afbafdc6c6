/*
 * Keeps a tree of objects, each holding its position, rotation and scale relative to its parent.
 * World values are worked out on request by walking up the parents, and the world matrix is cached
 * against a stamp from the shared table. So a change to a local transform or a parent link must
 * end in Moved, or readers keep the old matrix. Parent and active changes renew the subtree's
 * activeInHierarchy flags before the scene refreshes its components.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr glm::vec3 kForward{0, 0, -1};
constexpr glm::vec3 kRight{1, 0, 0};
constexpr glm::vec3 kUp{0, 1, 0};

// Brings an angle into the range from 0 to just under 360: -90 stays -90 after fmod and becomes
// 270, and 725 becomes 5.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) {
        d += 360.0f;
    }
    // Keep values a hair under 360 from printing as 360.
    return d >= 359.9999f ? 0.0f : d;
}
} // namespace

glm::quat Heading(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

glm::quat FromEuler(glm::vec3 d) {
    return glm::angleAxis(glm::radians(d.y), kUp) * glm::angleAxis(glm::radians(d.x), kRight) *
           glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
}

glm::vec3 ToEuler(glm::quat q) {
    // Inverse of FromEuler (R = Ry · Rx · Rz); glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // With this order m[2][1] is minus the sine of the pitch. Rounding can push it slightly past
    // 1, where asin would return NaN, hence the clamp.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        // Both arguments carry the factor cos(x), which is positive here and cancels out. It
        // vanishes near a pitch of 90 degrees, so that case has its own branch.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the heading.
        y = std::atan2(-m[0][2], m[0][0]);
        // Pitch 90, heading 50, roll 20 comes back as 90, 30, 0: the same rotation, since only
        // heading minus roll counts there.
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float dist = glm::length(d);
    // From 9 to 10 with a step of 3 gives exactly 10. The zero test keeps a negative maxDelta from
    // dividing by zero.
    if (dist <= maxDelta || dist == 0.0f) {
        return target;
    }
    return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), stampSlot_(transform_stamps::Acquire()) {}

GameObject::~GameObject() {
    transform_stamps::Release(stampSlot_);
}

void GameObject::Attach(std::unique_ptr<Component> c, CallbackMask mask) {
    c->gameObject_ = this;
    // Taken before the move empties c. Owner and list entry are both in place before Register,
    // which may run OnCreated at once.
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->Register(ref, mask);
}

// --- hierarchy -----------------------------------------------------------------------------

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == parent_ || parent == this) {
        return;
    }
    // With A over B over C, giving A the parent C walks C, B, A and returns with nothing changed.
    for (auto* p = parent; p; p = p->parent_) {
        if (p == this) {
            return; // would make a cycle
        }
    }
    // Read while the old parent is still linked, as both are derived through it.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    if (parent_) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    // The stamp table keeps parent links of its own, which lets a parent's move count for this
    // object.
    transform_stamps::SetParent(stampSlot_,
                                parent_ ? parent_->stampSlot_ : transform_stamps::kNoSlot);
    Moved();
    // Only position and rotation are restored; the local scale stays as it is under the new
    // parent.
    if (keepWorldPlacement) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    const bool wasActive = activeInHierarchy_;
    UpdateActiveInHierarchy();
    // While the scene loads only the flags change; Scene::Activate wakes the components later.
    if (wasActive != activeInHierarchy_ && !scene_->loading()) {
        scene_->RefreshObject(*this);
    }
}

void GameObject::DetachChildren() {
    // A copy, because each SetParent call erases the child from children_.
    auto kids = children_;
    for (auto* c : kids) {
        c->SetParent(nullptr);
    }
}

GameObject* GameObject::root() {
    GameObject* r = this;
    while (r->parent_) {
        r = r->parent_;
    }
    return r;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto* c : children_) {
        if (c->name_ == head) {
            // For "a/b/c" the child a is asked for "b/c". Later siblings with the same name are
            // not tried.
            return slash == std::string_view::npos ? c : c->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (auto* c : children_) {
        if (c->name_ == name) {
            return c;
        }
        if (auto* d = c->FindDescendant(name)) {
            return d;
        }
    }
    return nullptr;
}

// --- activation ----------------------------------------------------------------------------

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    const bool was = activeInHierarchy_;
    UpdateActiveInHierarchy();
    if (was != activeInHierarchy_ && !scene_->loading() && !destroyed_) {
        scene_->RefreshObject(*this);
    }
}

void GameObject::UpdateActiveInHierarchy() {
    // Reads the parent's cached flag, so parents must be updated before their children; the
    // recursion goes downwards in that order.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto* c : children_) {
        c->UpdateActiveInHierarchy();
    }
}

void GameObject::DontDestroyOnLoad() {
    root()->survives_ = true;
}

// --- transform -----------------------------------------------------------------------------

glm::mat4 GameObject::localToWorld() const {
    // The stamp grows whenever this object or a parent moves or is re-parented.
    const std::uint64_t stamp = transformStamp();
    if (stamp != worldStamp_) {
        const glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) *
                            glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1), localScale_);
        world_ = parent_ ? parent_->localToWorld() * m : m;
        worldStamp_ = stamp;
    }
    return world_;
}

glm::mat4 GameObject::ParentToWorld() const {
    return parent_ ? parent_->localToWorld() : glm::mat4(1);
}

glm::quat GameObject::ParentRotation() const {
    return parent_ ? parent_->rotation() : glm::quat(1, 0, 0, 0);
}

glm::vec3 GameObject::position() const {
    return parent_ ? glm::vec3(parent_->localToWorld() * glm::vec4(localPosition_, 1))
                   : localPosition_;
}

void GameObject::setPosition(glm::vec3 world) {
    localPosition_ =
        parent_ ? glm::vec3(glm::inverse(ParentToWorld()) * glm::vec4(world, 1)) : world;
    Moved();
}

glm::quat GameObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void GameObject::setRotation(glm::quat world) {
    // World is parent times local, so local is inverse parent times world: parent heading 90 and
    // world heading 120 leave 30. Normalizing stops rounding errors from building up.
    localRotation_ = glm::normalize(glm::inverse(ParentRotation()) * world);
    Moved();
}

glm::vec3 GameObject::eulerAngles() const {
    return ToEuler(rotation());
}
void GameObject::setEulerAngles(glm::vec3 degrees) {
    setRotation(FromEuler(degrees));
}
glm::vec3 GameObject::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void GameObject::setLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = FromEuler(degrees);
    Moved();
}

void GameObject::Moved() {
    transform_stamps::Bump(stampSlot_);
}

glm::vec3 GameObject::forward() const {
    return rotation() * kForward;
}
glm::vec3 GameObject::right() const {
    return rotation() * kRight;
}
glm::vec3 GameObject::up() const {
    return rotation() * kUp;
}

glm::vec3 GameObject::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 GameObject::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1));
}

void GameObject::Rotate(glm::vec3 degrees) {
    localRotation_ = glm::normalize(localRotation_ * FromEuler(degrees));
    Moved();
}

void GameObject::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) {
        return;
    }
    glm::vec3 f = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // quatLookAt builds the right axis from a cross product of direction and up, which collapses
    // when the two are parallel.
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) {
        up = glm::vec3(0, 0, 1); // straight up or down: any up will do
    }
    setRotation(glm::quatLookAt(f, up));
}

} // namespace engine
