#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A recipe for an object: spawning one creates a fresh object with the prefab's name and runs
// `build` on it to add its components and children. Builders in content/ define them.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return bool(build); }
};

} // namespace engine
