/*
 * Changes the stored cash at once and lets a label catch up over the following frames.
 * IncreaseCash and DecreaseCash set a target and start the count, OnFrame moves the displayed
 * value, and the end of a count reloads the stored balance.
 */
#include "state/CashManager.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/NumberFormat.h"
#include "state/Cash.h"
#include "state/Keys.h"

namespace brindor {

void CashManager::ShowStoredCash() {
    const int cash = engine::Progress().GetInt(keys::CASH);
    if (coinsLabel) {
        // Formatted from the int, since a float holds every whole number exactly only up to
        // 16,777,216.
        coinsLabel->text = engine::FormatThousands(cash);
    }
    originalValue = float(cash);
}

void CashManager::OnStart() {
    ShowStoredCash();
}

void CashManager::IncreaseCash(int value) {
    endedAnimation = false;
    increaseBool = true;
    decreaseBool = false; // a count that turns round mid-way must not end at once
    speed = float(value) * 0.75f;
    // Counts from the displayed value, which may lag the store mid-count; ShowStoredCash settles
    // the difference at the end. Adding 200 runs at 150 a second.
    targetValue = originalValue + float(value);
    Count();
    AddCash(value);
}

void CashManager::DecreaseCash(int value) {
    endedAnimation = false;
    decreaseBool = true;
    increaseBool = false;
    speed = float(value) * 0.75f;
    targetValue = originalValue - float(value);
    Count();
    // Widened before negating, because the lowest int has no positive counterpart; CashPlus then
    // caps the result at the int maximum.
    AddCash(CashPlus(0, -static_cast<long long>(value)));
}

void CashManager::Count() {
    if (countingAudioSource) {
        countingAudioSource->ignoreListenerPause = true;
        countingAudioSource->ignoreListenerVolume = true;
        countingAudioSource->loop = true;
        countingAudioSource->Play();
    }
    actNow = true;
}

void CashManager::OnFrame() {
    if (!actNow || endedAnimation) {
        return;
    }
    if (countingAudioSource && !countingAudioSource->isPlaying()) {
        countingAudioSource->Play();
    }
    // A negative amount gives a negative speed, so the step uses its magnitude.
    const float step = engine::Clock().unscaledDeltaTime() * speed;
    originalValue = engine::MoveTowards(originalValue, targetValue, step < 0 ? -step : step);
    if (coinsLabel) {
        coinsLabel->text = engine::FormatRoundedThousands(originalValue);
    }
    const bool upDone = increaseBool && targetValue - originalValue <= 1;
    const bool downDone = decreaseBool && originalValue - targetValue <= 1;
    if (upDone || downDone) {
        if (countingAudioSource && countingAudioSource->isPlaying()) {
            countingAudioSource->Stop();
        }
        ShowStoredCash();
        endedAnimation = true;
        increaseBool = false;
        decreaseBool = false;
    }
}

} // namespace brindor
