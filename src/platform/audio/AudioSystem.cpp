/*
 * Ties the audio sources to a runtime's frame. The source list is shared by every runtime, so both
 * paths through it filter by ownership first. In a frame, voices are collected and rendered with
 * the same time step that then advances the sources; that order must hold.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

bool AudioSystem::Owns(const AudioSource& source) const {
    return &source.gameObject().scene().runtime() == &runtime_;
}

void AudioSystem::Frame() {
    const double dt = runtime_.clock().unscaledDeltaTime();
    if (output_) {
        // Read before the sources move on, so a sound started this frame is heard from its start.
        frameVoices_.clear();
        for (const AudioSource* s : AudioSource::All()) {
            if (Owns(*s)) {
                s->CollectVoices(frameVoices_);
            }
        }
        // Called even with no voices, so the output still learns how much time to fill with
        // silence.
        output_->Render(frameVoices_, dt);
    }
    Advance(dt);
}

void AudioSystem::Advance(double realSeconds) {
    for (AudioSource* s : sources()) {
        s->Advance(realSeconds);
    }
}

// Returns a fresh list of pointers, which does not own the sources.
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
