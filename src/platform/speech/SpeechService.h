#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/speech/Captions.h"
#include "platform/speech/Voice.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpeechWorker;

struct SpeechSettings {
    std::string dataPath;   // espeak-ng's data folder; empty: where it was installed
    bool synthesise = true; // false: captions only (headless tools)
};

// Text to speech for the game. Speak() returns at once: the text goes to the speech thread
// (espeak-ng), its caption goes up now, and in a following frame the spoken clip becomes the
// source's clip and plays. A new text on a source cuts off the one it was speaking or about to
// speak. Without espeak-ng (no data, or it will not start) the captions still show; that is
// said once in the log.
//
//   SpeechService speech;              // starts the speech thread
//   runtime.AddService(speech);        // before the AudioSystem, so a clip plays from its start
//   SetSpeech(&speech);
//   Speech().Speak("Turn Left", *SoundManager::Instance()->audioSourceTemplate);
class SpeechService : public FrameService {
public:
    explicit SpeechService(SpeechSettings settings = {});
    ~SpeechService() override;
    SpeechService(const SpeechService&) = delete;
    SpeechService& operator=(const SpeechService&) = delete;

    // Speaks `text` through `source` with the voice asked for.
    void Speak(std::string_view text, AudioSource& source,
               const VoiceRequest& voice = VoiceRequest::FemaleEnglish());
    // Cuts off what `source` says or is about to say.
    void Silence(AudioSource& source);

    Captions& captions() { return captions_; }
    const Captions& captions() const { return captions_; }

    // Speech can be heard (espeak-ng runs, or is still starting).
    bool available() const;
    // Waits for espeak-ng to start; true when it runs.
    bool WaitStarted();
    // The voices espeak-ng has, once started.
    std::vector<VoiceInfo> voices() const;

    // What a source was last given to say, once its clip has come.
    struct Spoken {
        std::string text;
        ClipRef clip;
        std::optional<VoiceInfo> voice;
        double synthesisSeconds = 0;
    };
    const Spoken* lastSpoken(const AudioSource& source) const;
    // Texts posted and not yet played.
    std::size_t pending() const { return pending_.size(); }

    // For tests and tools: waits until the speech thread has nothing left to do.
    bool WaitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Picks up spoken clips and plays them; moves the caption on by the frame's real time.
    void Frame() override;
    void SceneClosing(Scene& scene) override;

private:
    struct Pending {
        AudioSource* source;
        std::uint64_t id;
        std::string text;
        VoiceRequest voice;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    struct Given {
        const AudioSource* source;
        std::uint64_t id;
        Spoken spoken;
    };

    void PickUp();
    // Logs, once, how the start of espeak-ng went (when it has started or failed).
    void NoteStart();
    void NoteVoice(const VoiceRequest& asked, const std::optional<VoiceInfo>& got);

    SpeechSettings settings_;
    std::unique_ptr<SpeechWorker> worker_;
    Captions captions_;
    std::vector<Pending> pending_;
    std::vector<Given> given_;
    std::uint64_t nextId_ = 0;
    bool startNoted_ = false;
    std::vector<std::string> notedVoices_;
};

// The speech of the running game. Without one installed, a captions-only service.
SpeechService& Speech();
void SetSpeech(SpeechService* service);

} // namespace engine
