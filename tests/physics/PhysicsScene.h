#pragma once

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/Runtime.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

// A runtime with one scene built in code and the physics world taking part in its frames.
// The world is added once the scene is open, as the game does.
struct PhysicsScene {
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};

    explicit PhysicsScene(std::function<void(engine::Scene&)> build) {
        rt.scenes().Register(0, "physics", std::move(build));
        rt.scenes().OpenNow(0);
        rt.AddService(world);
    }
    engine::Scene& scene() { return rt.scene(); }
    // Frames of exactly one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(engine::FrameClock::kFixedStep);
        }
    }
};

// A static box whose top face is at y = 0.
inline engine::GameObject& Ground(engine::Scene& s, float size = 400) {
    auto& g = s.CreateObject("Ground");
    g.setPosition({0, -0.5f, 0});
    g.AddComponent<engine::BoxCollider>().size = {size, 1, size};
    return g;
}

inline engine::GameObject& StaticBox(engine::Scene& s, std::string name, glm::vec3 position,
                                     glm::vec3 size, bool trigger = false) {
    auto& o = s.CreateObject(std::move(name));
    o.setPosition(position);
    auto& c = o.AddComponent<engine::BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
}

inline engine::GameObject& BodyBox(engine::Scene& s, std::string name, glm::vec3 position,
                                   glm::vec3 size, float mass, bool gravity = true) {
    auto& o = s.CreateObject(std::move(name));
    o.setPosition(position);
    o.AddComponent<engine::BoxCollider>().size = size;
    auto& rb = o.AddComponent<engine::Rigidbody>();
    rb.mass = mass;
    rb.useGravity = gravity;
    return o;
}

// Writes the physics callbacks its object receives as "object:what:other" lines.
struct ContactLog : engine::Component {
    std::vector<std::string>* log;
    explicit ContactLog(std::vector<std::string>& l) : log(&l) {}
    void Note(const char* what, const engine::GameObject& other) {
        log->push_back(gameObject().name() + ":" + what + ":" + other.name());
    }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other.gameObject()); }
    void OnTriggerStay(engine::Collider& other) override { Note("stay", other.gameObject()); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other.gameObject()); }
    void OnCollisionEnter(const engine::Collision& c) override { Note("hit", *c.other); }
};

// How many lines of the log are exactly `line`.
inline int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (const auto& l : log) {
        n += l == line;
    }
    return n;
}

} // namespace test
