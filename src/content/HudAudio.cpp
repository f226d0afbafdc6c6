// The HUD's own sounds, from the game's sound bank: the jingles of a won and a lost mission,
// the two warning alarms (looping, silent until a warning raises their volume), the spare
// alarm and the level music.
#include "content/HudParts.h"
#include "content/HudWidgets.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/bank/SoundBank.h"
#include "platform/scene/Scene.h"

namespace brindor::content::hud {

namespace {

engine::AudioSource& Source(engine::GameObject& parent, const char* name, std::string_view sound,
                            float volume) {
    const engine::SoundBank& bank = engine::Sounds();
    auto& source = parent.scene().CreateObject(name, &parent).AddComponent<engine::AudioSource>();
    if (!sound.empty()) {
        source.clip = bank.Get(sound);
        source.loop = bank.Loops(sound);
        source.playOnEnable = source.loop; // a loop runs from the start, heard by its volume
    }
    source.setVolume(volume);
    return source;
}

} // namespace

void BuildHudAudio(engine::GameObject& root, General& g) {
    namespace sounds = engine::sounds;
    engine::GameObject& audio = Group(root, "HudAudio");
    g.completeSound = engine::Sounds().Get(sounds::kComplete);
    g.failSound = engine::Sounds().Get(sounds::kFail);
    g.GameCompleteAudio = &Source(audio, "GameCompleteAudio", {}, 1);
    g.GameFailAudio = &Source(audio, "GameFailAudio", {}, 1);
    g.AlarmSound1 = &Source(audio, "AlarmSound1", sounds::kFuelAlarm, 0);
    g.AlarmSound2 = &Source(audio, "AlarmSound2", sounds::kDamageAlarm, 0);
    g.AlarmSound3 = &Source(audio, "AlarmSound3", sounds::kFuelAlarm, 0);
    g.Music = &Source(audio, "Music", sounds::kLevelMusic, 1);
}

} // namespace brindor::content::hud
