#pragma once

#include "platform/audio/AudioSource.h"

#include <functional>
#include <string_view>

namespace brindor {

// Speaks a mission prompt at once through `source` with the game's voice: the first female
// English voice, normal rate, pitch and volume. Every spoken announcement and route prompt
// goes through here, so there is one place that knows the voice.
void SpeakPrompt(std::string_view text, engine::AudioSource& source);

// Where prompts go. The default is the speech service of the running game; tests install
// their own to hear what was said.
using PromptSpeaker = std::function<void(std::string_view text, engine::AudioSource& source)>;
// Installs a speaker (an empty one restores the default) and returns the previous one.
PromptSpeaker SetPromptSpeaker(PromptSpeaker speaker);

} // namespace brindor
