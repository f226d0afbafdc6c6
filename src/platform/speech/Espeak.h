#pragma once

#include "platform/speech/Voice.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// espeak-ng, synthesising to memory. The library keeps global state, is not thread-safe and
// cannot be started again once stopped (it hangs), so there is one per process: started once
// and kept until the process ends, every call made under its lock. Speech threads call it;
// the game thread never does.
class Espeak {
public:
    static Espeak& Instance();

    // Starts espeak-ng (the first time) with its data folder `dataPath` (empty: where it was
    // installed, or $ESPEAK_DATA_PATH). False, with the reason in `error`, when it cannot or
    // `dataPath` holds no data. Once running it stays with the data it started with.
    bool Start(const std::string& dataPath, std::string& error);
    bool running() const;
    int sampleRate() const;

    // The voices it has (those that need no external synthesiser).
    std::vector<VoiceInfo> voices() const;

    // The voice espeak-ng chooses for a culture and gender, as it will speak: the first voice
    // of the culture, given a variant of that gender when the voice itself is not.
    std::optional<VoiceInfo> Select(const VoiceRequest& request);

    // Speaks `text` into float samples at sampleRate() with the selected voice, rate, pitch
    // and volume. Stops early (returning what it has) once `cancelled` is set.
    std::vector<float> Synthesise(std::string_view text, const VoiceRequest& request,
                                  const std::atomic<bool>* cancelled);

private:
    Espeak() = default;
    std::optional<VoiceInfo> SelectLocked(const VoiceRequest& request);
    VoiceGender GenderOf(const std::string& identifier) const;

    mutable std::mutex mutex_;
    int sampleRate_ = 0;
    std::string dataPath_;
    std::vector<VoiceInfo> voices_;
    std::vector<VoiceInfo> variants_;
    std::string selectedCulture_;
    VoiceGender selectedGender_ = VoiceGender::Any;
    std::optional<VoiceInfo> selected_;
};

} // namespace engine
