/*
 * Passes each prompt to one process-wide speaker, which SetPromptSpeaker swaps and which starts as
 * the speech service.
 */
#include "mission/PromptVoice.h"

#include "platform/speech/SpeechService.h"

#include <utility>

namespace brindor {

namespace {

void SpeakWithTheGameVoice(std::string_view text, engine::AudioSource& source) {
    engine::Speech().Speak(text, source, engine::VoiceRequest::FemaleEnglish());
}

PromptSpeaker& Installed() {
    static PromptSpeaker speaker = SpeakWithTheGameVoice;
    return speaker;
}

} // namespace

void SpeakPrompt(std::string_view text, engine::AudioSource& source) {
    Installed()(text, source);
}

PromptSpeaker SetPromptSpeaker(PromptSpeaker speaker) {
    PromptSpeaker previous = std::move(Installed());
    // Calling an empty std::function throws, so an empty speaker is replaced here and SpeakPrompt
    // needs no check.
    Installed() = speaker ? std::move(speaker) : PromptSpeaker(SpeakWithTheGameVoice);
    return previous;
}

} // namespace brindor
