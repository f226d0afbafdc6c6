#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {

// A sound emitter on a scene object: its own clip (played, stopped, optionally looped) plus
// any number of overlapping one-shots. The AudioSystem moves playback on by real time; a
// mixer reads the voices. Disabling the component (or deactivating its object) stops it and
// its one-shots; a disabled source ignores Play and PlayOneShot.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(ClipRef c) : clip(std::move(c)) {}
    ~AudioSource() override;

    ClipRef clip;
    bool loop = false;
    bool playOnEnable = false;         // starts the clip whenever it is enabled
    bool ignoreListenerPause = false;  // keeps playing while AudioListener::pause is on
    bool ignoreListenerVolume = false; // not scaled by AudioListener::volume

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float v);
    // Playback speed of the clip and the one-shots: 1 as recorded, 2 twice as fast and an
    // octave up (the engine hum follows the bus speed with it). Clamped to kMinPitch..kMaxPitch.
    float pitch() const { return pitch_; }
    void setPitch(float p);
    static constexpr float kMinPitch = 0.1f, kMaxPitch = 4.0f;

    // Plays the clip from its start (again, if it was playing).
    void Play();
    // Stops the clip and every one-shot; the clip goes back to its start.
    void Stop();
    // Plays another clip once over whatever else plays, at volume × volumeScale.
    void PlayOneShot(ClipRef oneShotClip, float volumeScale = 1);

    // The clip is playing: true from Play until Stop or, unless looped, the clip's end. It
    // stays true while the global pause holds it.
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    double time() const { return time_; }

    struct OneShot {
        ClipRef clip;
        float volumeScale = 1;
        double time = 0;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    // The global pause holds this source now.
    bool heldByPause() const;
    // Something of it would be heard: enabled on an active object, not held by the pause,
    // and its clip or a one-shot playing.
    bool audible() const;
    // volume × AudioListener::volume, or volume alone when ignoring the listener's volume.
    float effectiveGain() const;
    // Appends the voices a mixer should hear from this source now (none while inaudible).
    void CollectVoices(std::vector<AudioVoice>& out) const;

    // Moves playback on by `realSeconds` × pitch, unless disabled or held by the pause; ends a
    // clip that is not looped and one-shots at their end. Called by the AudioSystem.
    void Advance(double realSeconds);

    // The sources created in any open scene, in creation order.
    static const std::vector<AudioSource*>& All() { return all_; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Unlist();

    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    double time_ = 0;
    std::vector<OneShot> oneShots_;

    static inline std::vector<AudioSource*> all_;
};

} // namespace engine
