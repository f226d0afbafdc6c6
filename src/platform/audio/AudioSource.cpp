/*
 * Tracks what a source is playing: one main clip with a position, plus any number of overlapping
 * one-shots. CollectVoices describes the current sounds for mixing, and Advance moves their
 * positions on by real time. Both do nothing while the source is inactive or held by the
 * listener's pause, so positions stay put until it lifts. Living sources are listed in all_, which
 * creation joins and destruction leaves.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() {
    Unlist();
}

void AudioSource::Unlist() {
    std::erase(all_, this);
}

void AudioSource::OnCreated() {
    // The check keeps a source from being listed twice if this runs again.
    if (std::find(all_.begin(), all_.end(), this) == all_.end()) {
        all_.push_back(this);
    }
}

void AudioSource::OnDestroyed() {
    Stop();
    Unlist();
}

void AudioSource::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::setVolume(float v) {
    // nan is handled first because clamp would let it through.
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::setPitch(float p) {
    pitch_ = std::isnan(p) ? 1.0f : std::clamp(p, kMinPitch, kMaxPitch);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) {
        return;
    }
    playing_ = true;
    // Playing again restarts the main clip from the beginning; one-shots carry on.
    time_ = 0;
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(ClipRef oneShotClip, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShotClip) {
        return;
    }
    oneShots_.push_back({std::move(oneShotClip), std::max(volumeScale, 0.0f), 0});
}

bool AudioSource::heldByPause() const {
    return AudioListener::pause && !ignoreListenerPause;
}

bool AudioSource::audible() const {
    return isActiveAndEnabled() && !heldByPause() && ((playing_ && clip) || !oneShots_.empty());
}

float AudioSource::effectiveGain() const {
    if (ignoreListenerVolume) {
        return volume_;
    }
    // The listener's volume is a plain public variable, so it is brought into range at each use.
    const float listener =
        std::isnan(AudioListener::volume) ? 0.0f : std::clamp(AudioListener::volume, 0.0f, 1.0f);
    return volume_ * listener;
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) const {
    if (!audible()) {
        return;
    }
    const float gain = effectiveGain();
    if (playing_ && clip) {
        // The voice gets a bare clip pointer, which is good only while something still holds the
        // clip.
        out.push_back({this, clip.get(), time_, gain, pitch_, loop, false});
    }
    for (const auto& shot : oneShots_) {
        out.push_back(
            {this, shot.clip.get(), shot.time, gain * shot.volumeScale, pitch_, false, true});
    }
}

void AudioSource::Advance(double realSeconds) {
    if (!isActiveAndEnabled() || heldByPause()) {
        return;
    }
    // Pitch scales speed: at pitch 2, half a real second moves one second through the clip.
    const double dt = realSeconds * pitch_;
    if (playing_) {
        const double length = clip ? clip->duration() : 0;
        time_ += dt;
        // A clip removed during play ends playback, even when looping.
        if (!clip || (!loop && time_ >= length)) {
            playing_ = false;
            time_ = 0;
        } else if (loop) {
            // Wrapping keeps the overshoot: 2.3 seconds into a 2-second loop becomes 0.3. An empty
            // clip stays at 0, since fmod by zero gives nan.
            time_ = length > 0 ? std::fmod(time_, length) : 0;
        }
    }
    // The predicate also moves each one-shot on before testing whether it has ended.
    std::erase_if(oneShots_, [dt](OneShot& shot) {
        shot.time += dt;
        return shot.time >= shot.clip->duration();
    });
}

} // namespace engine
