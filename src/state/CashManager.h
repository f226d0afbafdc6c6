#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace brindor {

// A cash display that counts up or down to a new balance. The balance itself changes in the
// saved progress at once; only the label takes about 1.33 s of real time to catch up, so it
// also counts while the game is paused.
class CashManager : public engine::Component {
public:
    engine::Label* coinsLabel = nullptr;
    float speed = 0;         // coins per second of real time
    float originalValue = 0; // the value on display
    float targetValue = 0;   // the value being counted to
    bool actNow = false;     // a count has been started at least once
    bool endedAnimation = false;
    bool increaseBool = false;
    bool decreaseBool = false;
    engine::AudioSource* countingAudioSource = nullptr;

    void IncreaseCash(int value);
    void DecreaseCash(int value);

    void OnStart() override;
    void OnFrame() override;

private:
    void Count();
    void ShowStoredCash();
};

} // namespace brindor
