#include "platform/animation/Animator.h"

#include "platform/scene/GameObject.h"
#include "platform/time/FrameClock.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

bool Animator::HasState(std::string_view state) const {
    for (const AnimationClip& c : clips) {
        if (c.name == state) {
            return true;
        }
    }
    return false;
}

bool Animator::IsPlaying(std::string_view state) const {
    return !state_.empty() && state_ == state && isActiveAndEnabled();
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    for (const AnimationClip& c : clips) {
        if (c.name == state) {
            state_ = c.name;
            time_ = normalizedTime * c.length;
            Apply();
            return true;
        }
    }
    return false;
}

float Animator::normalizedTime() const {
    const AnimationClip* c = Current();
    return c && c->length > 0 ? std::fmod(time_, c->length) / c->length : 0;
}

const AnimationClip* Animator::Current() const {
    for (const AnimationClip& c : clips) {
        if (c.name == state_) {
            return &c;
        }
    }
    return nullptr;
}

Animator::Bound* Animator::BindPart(const std::string& name) {
    for (auto& [n, b] : bound_) {
        if (n == name) {
            return b.part ? &b : nullptr;
        }
    }
    Bound b;
    b.part = gameObject().FindDescendant(name);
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
    const float t = clip->length > 0 ? time_ / clip->length : 0;
    for (const AnimationChannel& ch : clip->channels) {
        Bound* b = BindPart(ch.part);
        if (!b) {
            continue;
        }
        const float v =
            ch.base + ch.amplitude * std::sin(glm::two_pi<float>() * (ch.cycles * t + ch.phase));
        if (ch.kind == AnimationChannel::Kind::Turn) {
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
    time_ += FrameClock::Current().deltaTime() * speed;
    if (clip->length > 0 && time_ > clip->length) {
        time_ = std::fmod(time_, clip->length);
    }
    Apply();
}

} // namespace engine
