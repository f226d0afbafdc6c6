#include "mission/PromptVoice.h"

#include "platform/log/Log.h"

#include <string>
#include <utility>

namespace brindor {

namespace {

void LogPrompt(std::string_view text, engine::AudioSource&) {
    engine::Log::Info("spoken prompt: " + std::string(text));
}

PromptSpeaker& Installed() {
    static PromptSpeaker speaker = LogPrompt;
    return speaker;
}

} // namespace

void SpeakPrompt(std::string_view text, engine::AudioSource& source) {
    Installed()(text, source);
}

PromptSpeaker SetPromptSpeaker(PromptSpeaker speaker) {
    PromptSpeaker previous = std::move(Installed());
    Installed() = speaker ? std::move(speaker) : PromptSpeaker(LogPrompt);
    return previous;
}

} // namespace brindor
