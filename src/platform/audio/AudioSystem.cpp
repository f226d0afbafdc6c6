#include "platform/audio/AudioSystem.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

bool AudioSystem::Owns(const AudioSource& source) const {
    return &source.gameObject().scene().runtime() == &runtime_;
}

void AudioSystem::Frame() {
    Advance(runtime_.clock().unscaledDeltaTime());
}

void AudioSystem::Advance(double realSeconds) {
    for (AudioSource* s : sources()) {
        s->Advance(realSeconds);
    }
}

std::vector<AudioSource*> AudioSystem::sources() const {
    std::vector<AudioSource*> out;
    for (AudioSource* s : AudioSource::All()) {
        if (Owns(*s)) {
            out.push_back(s);
        }
    }
    return out;
}

std::vector<AudioVoice> AudioSystem::voices() const {
    std::vector<AudioVoice> out;
    for (const AudioSource* s : sources()) {
        s->CollectVoices(out);
    }
    return out;
}

} // namespace engine
