// The bus's spoken route prompts. Each waits one frame after its volume was entered, then
// speaks through the sound manager's shared source; the park and stop prompts also show
// their picture for 2 s of game time.
#include "bus/BusScript.h"
#include "mission/General.h"
#include "mission/PromptVoice.h"
#include "mission/SoundManager.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace brindor {

namespace {

constexpr float kPictureSeconds = 2;

void Say(std::string_view text) {
    SoundManager* sounds = SoundManager::Instance();
    if (sounds && sounds->audioSourceTemplate) {
        SpeakPrompt(text, *sounds->audioSourceTemplate);
    }
}

void Show(engine::GameObject* picture, bool on) {
    if (picture) {
        picture->SetActive(on);
    }
}

} // namespace

engine::Sequence BusScript::SpeakAfterAFrame(const char* text) {
    co_await engine::NextFrame{};
    Say(text);
}

engine::Sequence BusScript::LeftTurnRoutine() {
    return SpeakAfterAFrame("Turn Left");
}

engine::Sequence BusScript::RightTurnRoutine() {
    return SpeakAfterAFrame("Turn Right");
}

engine::Sequence BusScript::PickPassengerRoutine() {
    return SpeakAfterAFrame("Slow Down and Pick Passengers From Bus Stop");
}

engine::Sequence BusScript::DropPassengerRoutine() {
    return SpeakAfterAFrame("Park Your bus at Bus Stop and Drop some Passengers");
}

engine::Sequence BusScript::CheckPointRoutine() {
    return SpeakAfterAFrame("Triggered");
}

engine::Sequence BusScript::ParkRoutine() {
    co_await engine::NextFrame{};
    Say("Park Your Bus Perfectly In Parking Area.");
    General* general = General::Instance();
    Show(general ? general->parkYourBusSprite : nullptr, true);
    co_await engine::GameSeconds{kPictureSeconds};
    general = General::Instance();
    Show(general ? general->parkYourBusSprite : nullptr, false);
}

// The stop prompt: the label carries the text while its picture is up, and is spoken.
engine::Sequence BusScript::PassengerPrompt(const char* text) {
    co_await engine::NextFrame{};
    General* general = General::Instance();
    engine::Label* label = general ? general->PickAndDropPassengerLabel : nullptr;
    if (label) {
        label->text = text;
    }
    Say(label ? std::string_view(label->text) : std::string_view(text));
    Show(general ? general->PickAndDropPassengerSprite : nullptr, true);
    co_await engine::GameSeconds{kPictureSeconds};
    general = General::Instance();
    if (general) {
        Show(general->PickAndDropPassengerSprite, false);
        if (general->PickAndDropPassengerLabel) {
            general->PickAndDropPassengerLabel->text.clear();
        }
    }
}

engine::Sequence BusScript::PassengerPickRoutine() {
    return PassengerPrompt("Park Your Bus Perfectly In Parking Area and Pick Some Passengers.");
}

engine::Sequence BusScript::PassengerDropRoutine() {
    return PassengerPrompt("Stop your Bus and Drop Passengers.");
}

} // namespace brindor
