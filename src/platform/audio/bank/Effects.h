#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

// The game's sound effects, made with the synthesiser. Loops are exactly as long as a whole
// number of their cycles, so they repeat without a click.
namespace engine::effects {

std::shared_ptr<AudioClip> EngineHum(int sampleRate);   // loop: diesel idle, pitched by speed
std::shared_ptr<AudioClip> Horn(int sampleRate);        // loop: two-tone coach horn
std::shared_ptr<AudioClip> FuelAlarm(int sampleRate);   // loop: double beep a second
std::shared_ptr<AudioClip> DamageAlarm(int sampleRate); // loop: warbling siren
std::shared_ptr<AudioClip> CompleteJingle(int sampleRate);
std::shared_ptr<AudioClip> FailJingle(int sampleRate);
std::shared_ptr<AudioClip> CashTick(int sampleRate); // loop: one tick, counted 12.5 a second
std::shared_ptr<AudioClip> BuyClick(int sampleRate);
std::shared_ptr<AudioClip> SelectClick(int sampleRate);

} // namespace engine::effects
