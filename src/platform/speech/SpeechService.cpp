/*
 * Shows spoken text as a caption and, when espeak-ng is available, plays it through an
 * AudioSource. Speak puts the caption up, files the text in pending_ and posts it to the worker;
 * Frame later has PickUp match the results to pending_ by id, start the clip and fit the caption
 * to its length. The id ties text, result and caption together, so a text is cut off by dropping
 * its pending entry and setting its cancel flag.
 */
#include "platform/speech/SpeechService.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/speech/SpeechWorker.h"

#include <algorithm>

namespace engine {

namespace {

// The caption stays up this long after the voice ends, to finish reading.
constexpr double kCaptionLinger = 0.75;

SpeechService* g_installed = nullptr;

const char* GenderName(VoiceGender g) {
    return g == VoiceGender::Female ? "female" : g == VoiceGender::Male ? "male" : "any";
}

// Compares addresses without following `source`, so it can be asked about a source that has
// already been destroyed.
bool Listed(const AudioSource* source) {
    const auto& all = AudioSource::All();
    return std::find(all.begin(), all.end(), source) != all.end();
}

} // namespace

SpeechService::SpeechService(SpeechSettings settings) : settings_(std::move(settings)) {
    if (settings_.synthesise) {
        worker_ = std::make_unique<SpeechWorker>(settings_.dataPath);
    }
}

SpeechService::~SpeechService() {
    if (g_installed == this) {
        g_installed = nullptr;
    }
}

// A worker that is still starting counts as available, so texts spoken meanwhile are posted to it.
bool SpeechService::available() const {
    return worker_ && worker_->state() != SpeechWorker::State::Failed;
}

bool SpeechService::WaitStarted() {
    const bool running = worker_ && worker_->WaitStarted();
    NoteStart();
    return running;
}

std::vector<VoiceInfo> SpeechService::voices() const {
    return worker_ ? worker_->voices() : std::vector<VoiceInfo>{};
}

// Logs the outcome of the start once. While the worker is still starting it does nothing, and a
// later call from Frame, Speak or WaitStarted tries again.
void SpeechService::NoteStart() {
    if (startNoted_ || !worker_ || worker_->state() == SpeechWorker::State::Starting) {
        return;
    }
    startNoted_ = true;
    if (worker_->state() == SpeechWorker::State::Failed) {
        Log::Warning("speech: espeak-ng could not start (" + worker_->error() +
                     "); showing captions only");
    } else {
        Log::Info("speech: espeak-ng at " + std::to_string(worker_->sampleRate()) + " Hz with " +
                  std::to_string(worker_->voices().size()) + " voices");
    }
}

void SpeechService::NoteVoice(const VoiceRequest& asked, const std::optional<VoiceInfo>& got) {
    if (asked.gender == VoiceGender::Any || (got && got->gender == asked.gender)) {
        return;
    }
    // One warning for each culture and gender: after "en-GB/female" has been noted, further
    // requests for that pair stay quiet.
    const std::string key = asked.culture + "/" + GenderName(asked.gender);
    if (std::find(notedVoices_.begin(), notedVoices_.end(), key) != notedVoices_.end()) {
        return;
    }
    notedVoices_.push_back(key);
    Log::Warning("speech: no " + std::string(GenderName(asked.gender)) + " voice for " +
                 asked.culture + "; speaking with " +
                 (got ? got->name + " (" + got->identifier + ")" : std::string("none")));
}

void SpeechService::Speak(std::string_view text, AudioSource& source, const VoiceRequest& voice) {
    const std::uint64_t id = ++nextId_;
    // Must come before the new entry joins pending_, or it would cancel the very text being
    // spoken.
    Silence(source);
    // The estimate stands until PickUp knows the clip's real length; with no voice it is the
    // caption's whole time.
    captions_.Show(std::string(text), Captions::EstimateSeconds(text), id);
    NoteStart();
    if (!available() || text.empty()) {
        return;
    }
    // The pending entry and the worker's job share this flag, so Silence and SceneClosing can
    // still reach a text that was already posted.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    pending_.push_back({&source, id, std::string(text), voice, cancelled});
    worker_->Post({id, std::string(text), voice, std::move(cancelled)});
}

void SpeechService::Silence(AudioSource& source) {
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.source != &source) {
            return false;
        }
        *p.cancelled = true;
        if (captions_.id() == p.id) {
            captions_.Clear();
        }
        return true;
    });
    for (const Given& g : given_) {
        // Stops the source only if it still holds the clip given here; one that has since been set
        // to another clip plays on. The entry stays, so lastSpoken still answers afterwards.
        if (g.source == &source && source.clip == g.spoken.clip) {
            source.Stop();
            if (captions_.id() == g.id) {
                captions_.Clear();
            }
        }
    }
}

const SpeechService::Spoken* SpeechService::lastSpoken(const AudioSource& source) const {
    for (const Given& g : given_) {
        if (g.source == &source) {
            return &g.spoken;
        }
    }
    return nullptr;
}

bool SpeechService::WaitUntilIdle(std::chrono::milliseconds timeout) {
    // With no worker there is nothing to wait for, which counts as idle.
    return !worker_ || worker_->WaitUntilIdle(timeout);
}

void SpeechService::PickUp() {
    if (!worker_ || !worker_->hasResults()) {
        return;
    }
    for (SpeechResult& r : worker_->TakeResults()) {
        const auto it = std::find_if(pending_.begin(), pending_.end(),
                                     [&](const Pending& p) { return p.id == r.id; });
        if (it == pending_.end()) {
            continue; // cut off by a newer text, or its scene has gone
        }
        // Copied because erasing the entry invalidates `it`, and its fields are needed below.
        const Pending p = *it;
        pending_.erase(it);
        NoteVoice(p.voice, r.voice);
        if (!r.clip || !Listed(p.source)) {
            continue; // nothing to say, or the source was destroyed meanwhile
        }
        p.source->clip = r.clip;
        p.source->loop = false;
        p.source->Play();
        // A clip of 2 s keeps the caption up for 2.75 s from now. Hold ignores the id if another
        // line has taken its place.
        captions_.Hold(p.id, r.clip->duration() + kCaptionLinger);
        Spoken spoken{p.text, r.clip, r.voice, r.synthesisSeconds};
        // One entry is kept for each source, so a new text replaces what the source spoke before.
        auto given = std::find_if(given_.begin(), given_.end(),
                                  [&](const Given& g) { return g.source == p.source; });
        if (given != given_.end()) {
            given->id = p.id;
            given->spoken = std::move(spoken);
        } else {
            given_.push_back({p.source, p.id, std::move(spoken)});
        }
    }
}

void SpeechService::Frame() {
    NoteStart();
    // Runs before Advance, so a voice that is ready this frame can extend its caption before the
    // time runs out.
    PickUp();
    captions_.Advance(FrameClock::Current().unscaledDeltaTime());
}

void SpeechService::SceneClosing(Scene& scene) {
    // With its pending entry gone, a result that arrives later finds no match in PickUp and is
    // passed over.
    std::erase_if(pending_, [&](const Pending& p) {
        if (&p.source->gameObject().scene() != &scene) {
            return false;
        }
        *p.cancelled = true;
        return true;
    });
    std::erase_if(given_,
                  [&](const Given& g) { return &g.source->gameObject().scene() == &scene; });
}

SpeechService& Speech() {
    // Made at the first call and without a worker, so callers can speak when no service is
    // installed.
    static SpeechService captionsOnly(SpeechSettings{{}, false});
    return g_installed ? *g_installed : captionsOnly;
}

// Keeps only the pointer, so the caller still owns the service, whose destructor uninstalls it.
// Null goes back to the captions-only one.
void SetSpeech(SpeechService* service) {
    g_installed = service;
}

} // namespace engine
