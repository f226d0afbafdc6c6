/*
 * Poses a model's parts from the clip whose name matches the current state, so a state without a
 * clip moves nothing. Each frame advances the time, wraps or holds it at the clip's end, poses the
 * parts and then checks the transitions. Play and SetInteger can change the state between frames,
 * and both reach the parts through Apply, which rebuilds the pose from rest rather than from the
 * previous frame.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/GameObject.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

float SmoothStep(float s) {
    return s * s * (3 - 2 * s);
}

float ChannelValue(const AnimationChannel& ch, float u) {
    if (ch.shape == AnimationChannel::Shape::Wave) {
        return ch.base + ch.amplitude * std::sin(glm::two_pi<float>() * (ch.cycles * u + ch.phase));
    }
    const float span = ch.end - ch.start;
    // With start 0.25 and end 0.75, u = 0.5 gives s = 0.5. A tween with no span becomes a step, 0
    // before `end` and 1 from it on, which also avoids dividing by zero.
    float s = span > 0 ? (u - ch.start) / span : (u >= ch.end ? 1.0f : 0.0f);
    s = std::clamp(s, 0.0f, 1.0f);
    return ch.base + ch.amplitude * (ch.easeInOut ? SmoothStep(s) : s);
}

} // namespace

const AnimationClip* Animator::Find(std::string_view name) const {
    for (const AnimationClip& c : clips) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

bool Animator::HasState(std::string_view state) const {
    return Find(state) != nullptr;
}

bool Animator::IsPlaying(std::string_view state) const {
    return !state_.empty() && state_ == state && isActiveAndEnabled();
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const AnimationClip* c = Find(state);
    if (!c) {
        return false;
    }
    state_ = c->name;
    time_ = normalizedTime * c->length;
    Apply();
    return true;
}

float Animator::normalizedTime() const {
    const AnimationClip* c = Current();
    if (!c || c->length <= 0) {
        return 0;
    }
    return c->loop ? std::fmod(time_, c->length) / c->length : std::min(time_ / c->length, 1.0f);
}

bool Animator::finished() const {
    const AnimationClip* c = Current();
    return c && !c->loop && time_ >= c->length;
}

void Animator::SetInteger(std::string_view name, int value) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const auto& p) { return p.first == name; });
    if (it == parameters_.end()) {
        parameters_.emplace_back(std::string(name), value);
    } else {
        it->second = value;
    }
    TakeTransitions();
}

int Animator::GetInteger(std::string_view name) const {
    for (const auto& [n, v] : parameters_) {
        if (n == name) {
            return v;
        }
    }
    return 0;
}

void Animator::TakeTransitions() {
    for (const AnimatorTransition& t : transitions) {
        // Skipping a transition into the current state keeps a lasting parameter match from
        // restarting its clip every frame. A target without a clip makes Play fail, and the search
        // goes on to the next transition.
        if ((t.from.empty() || t.from == state_) && t.to != state_ &&
            GetInteger(t.parameter) == t.value && Play(t.to)) {
            return;
        }
    }
}

// The rest pose is captured the first time a part is asked for, and a name that was not found is
// remembered as missing too. The returned pointer lasts only until the next new name grows
// `bound_`.
Animator::Bound* Animator::BindPart(const std::string& name) {
    for (auto& [n, b] : bound_) {
        if (n == name) {
            return b.part ? &b : nullptr;
        }
    }
    Bound b;
    b.part = name.empty() ? &gameObject() : gameObject().FindDescendant(name);
    if (b.part) {
        b.restPosition = b.part->localPosition();
        b.restRotation = b.part->localRotation();
    }
    bound_.emplace_back(name, b);
    return b.part ? &bound_.back().second : nullptr;
}

void Animator::Apply() {
    // Every part this animator has moved goes back to rest, then the clip's channels act.
    for (auto& [name, b] : bound_) {
        if (b.part) {
            b.part->setLocalPosition(b.restPosition);
            b.part->setLocalRotation(b.restRotation);
        }
    }
    const AnimationClip* clip = Current();
    if (!clip) {
        return;
    }
    const float u = clip->length > 0 ? time_ / clip->length : 0;
    for (const AnimationChannel& ch : clip->channels) {
        Bound* b = BindPart(ch.part);
        if (!b) {
            continue;
        }
        const float v = ChannelValue(ch, u);
        if (ch.kind == AnimationChannel::Kind::Turn) {
            // Channels on the same part add up in list order, each turn acting about axes already
            // turned by the earlier ones.
            b->part->setLocalRotation(b->part->localRotation() *
                                      glm::angleAxis(glm::radians(v), glm::normalize(ch.axis)));
        } else {
            b->part->setLocalPosition(b->part->localPosition() + glm::normalize(ch.axis) * v);
        }
    }
}

void Animator::OnFrame() {
    const AnimationClip* clip = Current();
    if (!clip) {
        return;
    }
    time_ += engine::FrameClock::Current().deltaTime() * speed;
    if (clip->length > 0 && time_ > clip->length) {
        if (clip->loop) {
            // Keeps the overshoot: 2.1 s into a 2 s loop becomes 0.1 s.
            time_ = std::fmod(time_, clip->length);
        } else {
            time_ = clip->length;
            if (!clip->next.empty() && Play(clip->next)) {
                // Play has already posed the new state at its start, so returning here skips a
                // second Apply.
                TakeTransitions();
                return;
            }
        }
    }
    Apply();
    TakeTransitions();
}

} // namespace engine
