/*
 * Turns text into float samples in memory through espeak-ng and picks the voice that speaks it.
 * Start has to succeed first: until then sampleRate_ is 0, and Select and Synthesise return
 * nothing. Synthesise selects a voice, sets rate and pitch, and gives espeak-ng a Collecting,
 * which OnSamples fills while the text is spoken; the result is then trimmed and scaled. The
 * public methods lock mutex_ around the shared state, while SelectLocked and GenderOf expect the
 * caller to hold it.
 */
#include "platform/speech/Espeak.h"

#include <algorithm>
#include <cmath>
#include <espeak-ng/speak_lib.h>
#include <filesystem>

namespace engine {

namespace {

// Passed to espeak_Synth as user data, which is how the plain C callback finds where its samples
// belong. A null `cancelled` means the synthesis cannot be cut short.
struct Collecting {
    std::vector<short> samples;
    const std::atomic<bool>* cancelled = nullptr;
};

int OnSamples(short* wav, int count, espeak_EVENT* events) {
    // The events carry the user data given to espeak_Synth; the list ends with a LIST_TERMINATED.
    Collecting* into = nullptr;
    for (espeak_EVENT* e = events; e; ++e) {
        // Read before the type is tested, so the closing event's own user data counts too when no
        // event came before it.
        into = static_cast<Collecting*>(e->user_data);
        if (into || e->type == espeakEVENT_LIST_TERMINATED) {
            break;
        }
    }
    if (!into) {
        return 0;
    }
    // espeak-ng ends a synthesis with a call whose `wav` is null, so there may be nothing to add.
    if (wav && count > 0) {
        into->samples.insert(into->samples.end(), wav, wav + count);
    }
    // Returning 1 makes espeak-ng abandon the rest of the text; what was collected so far stays in
    // `samples`.
    return into->cancelled && into->cancelled->load() ? 1 : 0;
}

VoiceGender ToGender(unsigned char g) {
    return g == 1 ? VoiceGender::Male : g == 2 ? VoiceGender::Female : VoiceGender::Any;
}

VoiceInfo ToInfo(const espeak_VOICE& v) {
    VoiceInfo info;
    info.name = v.name ? v.name : "";
    info.identifier = v.identifier ? v.identifier : "";
    // languages: a priority byte, then a zero-terminated name, repeated.
    info.language = v.languages && v.languages[0] ? v.languages + 1 : "";
    info.gender = ToGender(v.gender);
    return info;
}

std::vector<VoiceInfo> List(espeak_VOICE* filter) {
    std::vector<VoiceInfo> out;
    const espeak_VOICE** all = espeak_ListVoices(filter);
    for (int i = 0; all && all[i]; ++i) {
        VoiceInfo info = ToInfo(*all[i]);
        // MBROLA voices need a separate synthesiser and its databases; they are left out.
        if (info.identifier.rfind("mb/", 0) != 0) {
            out.push_back(std::move(info));
        }
    }
    return out;
}

// Where espeak-ng would look for its phoneme data under `path`, if anywhere.
bool HasData(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path / "espeak-ng-data" / "phontab", ec) ||
           std::filesystem::exists(path / "phontab", ec);
}

} // namespace

Espeak& Espeak::Instance() {
    static Espeak* espeak = new Espeak; // never destroyed: espeak-ng stays up until the end
    return *espeak;
}

bool Espeak::running() const {
    std::lock_guard lock(mutex_);
    return sampleRate_ > 0;
}

int Espeak::sampleRate() const {
    std::lock_guard lock(mutex_);
    return sampleRate_;
}

// Returns a copy, which the caller can go on reading after the lock is released.
std::vector<VoiceInfo> Espeak::voices() const {
    std::lock_guard lock(mutex_);
    return voices_;
}

bool Espeak::Start(const std::string& dataPath, std::string& error) {
    // A folder without the data would make espeak-ng fall back to its own; say no instead.
    if (!dataPath.empty() && !HasData(dataPath)) {
        error = "no espeak-ng data in " + dataPath;
        return false;
    }
    std::lock_guard lock(mutex_);
    if (sampleRate_ > 0) {
        return true;
    }
    // Synchronous output sends the samples to the callback instead of a sound device. DONT_EXIT
    // matters because espeak-ng would otherwise end the whole process when its data is missing.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                       dataPath.empty() ? nullptr : dataPath.c_str(),
                                       espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        const char* where = nullptr;
        espeak_Info(&where);
        error = std::string("its data was not found") + (where ? std::string(" in ") + where : "");
        return false;
    }
    espeak_SetSynthCallback(OnSamples);
    voices_ = List(nullptr);
    // Variants alter a base voice and are not in the plain list, so they are asked for separately;
    // GenderOf needs them.
    espeak_VOICE variants{};
    variants.languages = "variant";
    variants_ = List(&variants);
    if (voices_.empty()) {
        error = "it has no voices";
        return false;
    }
    // Set only after voices were found, because a rate above 0 is what marks espeak-ng as running
    // everywhere else.
    sampleRate_ = rate;
    dataPath_ = dataPath;
    return true;
}

// A variant decides over its base voice: for "en+f3" this looks for "!v/f3" among the variants
// first, then for "en" among the voices. Gives Any when neither is listed.
VoiceGender Espeak::GenderOf(const std::string& identifier) const {
    const auto plus = identifier.find('+');
    if (plus != std::string::npos) {
        const std::string variant = "!v/" + identifier.substr(plus + 1);
        for (const VoiceInfo& v : variants_) {
            if (v.identifier == variant) {
                return v.gender;
            }
        }
    }
    // Without a plus sign `plus` is npos, and substr then takes the whole identifier.
    const std::string base = identifier.substr(0, plus);
    for (const VoiceInfo& v : voices_) {
        if (v.identifier == base) {
            return v.gender;
        }
    }
    return VoiceGender::Any;
}

// Only takes the lock. Synthesise already holds it and calls SelectLocked directly, since locking
// a std::mutex twice on one thread is not allowed.
std::optional<VoiceInfo> Espeak::Select(const VoiceRequest& request) {
    std::lock_guard lock(mutex_);
    return SelectLocked(request);
}

std::optional<VoiceInfo> Espeak::SelectLocked(const VoiceRequest& request) {
    if (sampleRate_ <= 0) {
        return std::nullopt;
    }
    // The voice set last is still in force in espeak-ng, so the same culture and gender need no
    // new search. Rate, pitch and volume are not compared because Synthesise applies them for each
    // text.
    if (selected_ && request.culture == selectedCulture_ && request.gender == selectedGender_) {
        return selected_;
    }
    espeak_VOICE wanted{};
    wanted.languages = request.culture.c_str();
    // The enum's number goes to espeak-ng as it is, so it has to agree with ToGender: 1 for male,
    // 2 for female.
    wanted.gender = static_cast<unsigned char>(request.gender);
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK) {
        // Forgets the remembered voice, so the next request searches again instead of returning
        // one that may no longer be set.
        selected_.reset();
        return std::nullopt;
    }
    const espeak_VOICE* current = espeak_GetCurrentVoice();
    if (!current || !current->identifier) {
        selected_.reset();
        return std::nullopt;
    }
    VoiceInfo info = ToInfo(*current);
    info.gender = GenderOf(info.identifier);
    for (const VoiceInfo& v : voices_) { // the languages of the voice, not of the request
        if (v.identifier == info.identifier.substr(0, info.identifier.find('+'))) {
            info.language = v.language;
        }
    }
    selectedCulture_ = request.culture;
    selectedGender_ = request.gender;
    selected_ = info;
    return selected_;
}

std::vector<float> Espeak::Synthesise(std::string_view text, const VoiceRequest& request,
                                      const std::atomic<bool>* cancelled) {
    std::lock_guard lock(mutex_);
    if (!SelectLocked(request)) {
        return {};
    }
    // NaN has to be replaced before lround and clamp, which give no usable number for it.
    const float rate = std::isnan(request.rate) ? 1.0f : request.rate;
    const float pitch = std::isnan(request.pitch) ? 1.0f : request.pitch;
    const float volume = std::isnan(request.volume) ? 1.0f : std::clamp(request.volume, 0.0f, 1.0f);
    // The normal rate is 175 words a minute: a rate of 2 asks for 350, and 3 would be 525 but is
    // held at the maximum of 450.
    espeak_SetParameter(espeakRATE,
                        std::clamp(int(std::lround(espeakRATE_NORMAL * rate)), espeakRATE_MINIMUM,
                                   espeakRATE_MAXIMUM),
                        0);
    // 50 is the normal pitch on a scale of 0 to 100, so 1.5 gives 75 and anything from 2 up gives
    // 100.
    espeak_SetParameter(espeakPITCH, std::clamp(int(std::lround(50 * pitch)), 0, 100), 0);
    // Fixed here because the requested volume is applied to the float samples below.
    espeak_SetParameter(espeakVOLUME, 100, 0);

    Collecting into;
    into.cancelled = cancelled;
    const std::string z(text); // espeak wants it zero-terminated
    espeak_Synth(z.c_str(), z.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &into);
    // `into` lives on this stack frame and the callback writes to it, so the synthesis must be
    // over before going on.
    espeak_Synchronize();

    // Trailing silence would keep the source busy and the caption up for nothing.
    std::size_t end = into.samples.size();
    while (end > 0 && std::abs(into.samples[end - 1]) < 64) {
        --end;
    }
    // Keeps a twentieth of a second after the last audible sample. At 22050 Hz that is 1102
    // samples, fewer when the recording ends sooner.
    end = std::min(into.samples.size(), end + std::size_t(sampleRate_ / 20));
    std::vector<float> out(end);
    // Brings 16-bit samples into -1 to 1 and applies the volume in one step: 16384 at volume 0.5
    // becomes 0.25.
    const float scale = volume / 32768.0f;
    for (std::size_t i = 0; i < end; ++i) {
        out[i] = float(into.samples[i]) * scale;
    }
    return out;
}

} // namespace engine
