#pragma once

// A tiny animator: named clips that swing or slide the parts of a model (child objects found
// by name), the state being played and its time. A clip's channels are sine waves (a walk, an
// idle sway, a forklift working) or eased tweens from one pose to another (a bus turning in);
// a clip that does not loop holds its last pose or goes on to its next state. Integer
// parameters, set by the game, move the animator between states.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// One moving part of a clip, in degrees about `axis` (Turn) or metres along it (Slide), on top
// of the part's rest pose. With u = time / length:
//   Wave:  value = base + amplitude · sin(2π(cycles · u + phase))
//   Tween: value = base + amplitude · eased(s), s going 0 → 1 as u goes from `start` to `end`
//          (held at the ends outside them).
// An empty `part` moves the animator's own object.
struct AnimationChannel {
    enum class Kind { Turn, Slide };
    enum class Shape { Wave, Tween };
    std::string part;
    Kind kind = Kind::Turn;
    glm::vec3 axis{1, 0, 0};
    float base = 0;
    float amplitude = 0;
    float phase = 0;
    float cycles = 1; // waves per clip length
    Shape shape = Shape::Wave;
    float start = 0, end = 1; // Tween: the part of the clip it runs over
    bool easeInOut = true;    // Tween: smooth at both ends, else linear
};

struct AnimationClip {
    std::string name;
    float length = 1; // seconds
    std::vector<AnimationChannel> channels;
    bool loop = true;
    std::string next = ""; // a clip that does not loop goes on to this state at its end
};

// Leaves state `from` (any state when empty) for `to` while parameter `parameter` == `value`.
struct AnimatorTransition {
    std::string from;
    std::string parameter;
    int value = 0;
    std::string to;
};

class Animator : public Component {
public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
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
    // A clip that does not loop has reached its end (and holds there).
    bool finished() const;

    // Integer parameters (0 until set). Setting one takes any transition it opens at once.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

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
    const AnimationClip* Find(std::string_view name) const;
    const AnimationClip* Current() const { return Find(state_); }
    Bound* BindPart(const std::string& name);
    void TakeTransitions();

    std::string state_;
    float time_ = 0;
    std::vector<std::pair<std::string, Bound>> bound_;
    std::vector<std::pair<std::string, int>> parameters_;
};

} // namespace engine
