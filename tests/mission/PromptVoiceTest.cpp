// Spoken prompts reach the game's speech service with the game's voice unless a test or tool
// has put its own speaker in.
#include "mission/PromptVoice.h"

#include "platform/speech/SpeechService.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(PromptVoice, PromptsGoToTheSpeechServiceOrTheInstalledSpeaker) {
    engine::AudioSource source;
    const brindor::PromptSpeaker before = brindor::SetPromptSpeaker({});
    brindor::SpeakPrompt("Your Fuel is Getting Low", source);
    EXPECT_EQ(engine::Speech().captions().text(), "Your Fuel is Getting Low");

    std::vector<std::string> heard;
    brindor::SetPromptSpeaker([&](std::string_view text, engine::AudioSource& s) {
        EXPECT_EQ(&s, &source);
        heard.emplace_back(text);
    });
    brindor::SpeakPrompt("Turn Left", source);
    EXPECT_EQ(heard, std::vector<std::string>{"Turn Left"});
    EXPECT_EQ(engine::Speech().captions().text(), "Your Fuel is Getting Low");
    brindor::SetPromptSpeaker(before);
}
