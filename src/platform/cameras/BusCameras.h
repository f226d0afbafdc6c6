#pragma once

#include <array>

namespace engine {

class GameObject;
class Scene;

// The views of a bus, each a scene object with a Camera and a ChaseCamera. The six views form
// the ring the camera button walks through; the reverse camera looks back from the rear. Only
// the main view starts switched on; the game switches views by switching the objects.
struct BusCameraRig {
    GameObject* main = nullptr;       // "MainCamera": chase, behind and above
    GameObject* secondary = nullptr;  // "SecondryCamera": near chase
    GameObject* tertiary = nullptr;   // "TertiaryCamera": the driver's seat
    GameObject* quaternary = nullptr; // "QuaternaryCamera": beside the bus
    GameObject* quinary = nullptr;    // "QuinaryCamera": high above
    GameObject* senary = nullptr;     // "SenaryCamera": far behind
    GameObject* reverse = nullptr;    // "ReverseCamera": from the rear, looking back

    std::array<GameObject*, 6> views() const {
        return {main, secondary, tertiary, quaternary, quinary, senary};
    }
    // Points every camera of the rig at a (new) bus.
    void SetTarget(GameObject* bus) const;
};

// Builds the rig at the top of the scene, following `bus` if given (or later, SetTarget).
BusCameraRig BuildBusCameras(Scene& scene, GameObject* bus = nullptr);

} // namespace engine
