// The HUD's own sounds: a rising jingle for a won mission, a falling one for a lost mission,
// the two warning alarms (looping, silent until a warning raises their volume), the spare
// alarm and the level music's source. The clips are tones made in code.
#include "content/HudParts.h"
#include "content/HudWidgets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace brindor::content::hud {

namespace {

// Notes one after another, each `noteSeconds` long with a short fade at its ends.
engine::ClipRef Jingle(const char* name, std::vector<float> frequencies, float noteSeconds) {
    const int rate = engine::AudioClip::kDefaultRate;
    const auto frames = std::size_t(noteSeconds * rate);
    const std::size_t edge = frames / 10;
    std::vector<float> samples;
    for (float f : frequencies) {
        const auto tone = engine::AudioClip::Tone(name, noteSeconds, f, 0.45f, rate);
        for (std::size_t i = 0; i < frames && i < tone->frameCount(); ++i) {
            const float ramp = i < edge             ? float(i) / edge
                               : i + edge >= frames ? float(frames - i) / edge
                                                    : 1.0f;
            samples.push_back(tone->SampleAt(i, 0) * ramp);
        }
    }
    return std::make_shared<engine::AudioClip>(name, std::move(samples), 1, rate);
}

engine::AudioSource& Source(engine::GameObject& parent, const char* name, engine::ClipRef clip,
                            bool looped, float volume) {
    auto& source = parent.scene()
                       .CreateObject(name, &parent)
                       .AddComponent<engine::AudioSource>(std::move(clip));
    source.loop = looped;
    source.playOnEnable = looped;
    source.setVolume(volume);
    return source;
}

} // namespace

void BuildHudAudio(engine::GameObject& root, General& g) {
    engine::GameObject& audio = Group(root, "HudAudio");
    g.completeSound = Jingle("mission_complete", {523.25f, 659.25f, 783.99f, 1046.5f}, 0.16f);
    g.failSound = Jingle("mission_failed", {392.0f, 329.63f, 261.63f}, 0.24f);
    g.GameCompleteAudio = &Source(audio, "GameCompleteAudio", nullptr, false, 1);
    g.GameFailAudio = &Source(audio, "GameFailAudio", nullptr, false, 1);
    g.AlarmSound1 = &Source(audio, "AlarmSound1", Jingle("fuel_alarm", {880, 0}, 0.25f), true, 0);
    g.AlarmSound2 = &Source(audio, "AlarmSound2", Jingle("damage_alarm", {660, 0}, 0.3f), true, 0);
    g.AlarmSound3 = &Source(audio, "AlarmSound3", Jingle("time_alarm", {990, 0}, 0.2f), true, 0);
    // The level music's clip comes with the game's music; the source is where its volume is
    // set from the music setting.
    g.Music = &Source(audio, "Music", nullptr, true, 1);
}

} // namespace brindor::content::hud
