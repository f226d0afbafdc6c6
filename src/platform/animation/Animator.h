#pragma once

// A tiny animator: named clips that swing or slide the parts of a model (child objects found
// by name), the state being played and its time. Clips are cycles of sine waves, enough for a
// walk, an idle sway or a forklift working.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// One moving part of a clip: value(t) = base + amplitude · sin(2π(cycles · t / length + phase)),
// in degrees about `axis` (Turn) or metres along it (Slide), on top of the part's rest pose.
struct AnimationChannel {
    enum class Kind { Turn, Slide };
    std::string part;
    Kind kind = Kind::Turn;
    glm::vec3 axis{1, 0, 0};
    float base = 0;
    float amplitude = 0;
    float phase = 0;
    float cycles = 1; // waves per clip length
};

struct AnimationClip {
    std::string name;
    float length = 1; // seconds
    std::vector<AnimationChannel> channels;
};

class Animator : public Component {
public:
    std::vector<AnimationClip> clips;
    float speed = 1; // playback rate; game time drives it

    // Starts a state from `normalizedTime` (0..1 of its clip). False (and nothing changes)
    // when there is no clip of that name.
    bool Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    // This state is the one set and the animator runs (enabled on an active object).
    bool IsPlaying(std::string_view state) const;
    const std::string& state() const { return state_; }
    float time() const { return time_; } // seconds into the clip
    float normalizedTime() const;        // 0..1 of the clip's cycle

    // Poses the parts for the state and time as they are now.
    void Apply();

    // Advances by the frame's game time while enabled; a disabled animator keeps its pose.
    void OnFrame() override;

private:
    struct Bound {
        GameObject* part = nullptr;
        glm::vec3 restPosition{0};
        glm::quat restRotation{1, 0, 0, 0};
    };
    const AnimationClip* Current() const;
    Bound* BindPart(const std::string& name);

    std::string state_;
    float time_ = 0;
    std::vector<std::pair<std::string, Bound>> bound_;
};

} // namespace engine
