#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The names of the game's sounds in the bank.
namespace sounds {
inline constexpr std::string_view kEngineHum = "EngineHum";     // loop; pitch it with EngineHum
inline constexpr std::string_view kHorn = "Horn";               // loop, while the horn is held
inline constexpr std::string_view kFuelAlarm = "FuelAlarm";     // loop (AlarmSound1)
inline constexpr std::string_view kDamageAlarm = "DamageAlarm"; // loop (AlarmSound2)
inline constexpr std::string_view kComplete = "CompleteJingle";
inline constexpr std::string_view kFail = "FailJingle";
inline constexpr std::string_view kCashTick = "CashTick"; // loop, while the cash counter runs
inline constexpr std::string_view kBuy = "BuyClick";
inline constexpr std::string_view kSelect = "SelectClick";
inline constexpr std::string_view kLevelMusic = "LevelMusic";                            // loop
inline constexpr std::string_view kMenuMusic = "MenuMusic";                              // loop
inline constexpr std::string_view kRadio[3] = {"RadioPop", "RadioLounge", "RadioDrive"}; // loops
} // namespace sounds

// Every sound of the game, synthesised in code when the game starts (no sound files ship).
// Make() returns at once and the sounds are made on a few threads of their own, the ones the
// menu needs first, all of them within a fraction of a second; Get() waits for the clip it
// asks for if that one is not made yet. Clips are mono at the bank's rate; the mixer resamples
// them to the device.
//
//   SoundBank bank = SoundBank::Make();
//   SetSounds(&bank);
//   source.clip = Sounds().Get(sounds::kHorn);
//   source.loop = Sounds().Loops(sounds::kHorn);
class SoundBank {
public:
    // An empty bank: every Get is null.
    SoundBank();
    ~SoundBank();
    SoundBank(SoundBank&&) noexcept;
    SoundBank& operator=(SoundBank&&) noexcept;

    // Starts making every sound.
    static SoundBank Make(int sampleRate = AudioClip::kDefaultRate);

    // The clip of that name (waiting until it is made), or null for a name it does not have.
    ClipRef Get(std::string_view name) const;
    // The sound is meant to loop.
    bool Loops(std::string_view name) const;
    // Every sound's name.
    std::vector<std::string_view> names() const;

    // Waits until every sound is made.
    void WaitUntilMade() const;
    bool made() const;
    // Memory the samples take (once made).
    std::size_t bytes() const;

private:
    struct Making;
    std::shared_ptr<Making> making_;
};

// The bank of the running game; without one installed, an empty bank (every Get is null).
const SoundBank& Sounds();
void SetSounds(const SoundBank* bank);

} // namespace engine
