// The sounds made in code: every one the game asks for is there, audible and in range;
// loops join without a click; sounds meant to differ do; the engine hum follows the speed.
#include "platform/audio/bank/SoundBank.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/bank/EngineHum.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// The bank is built on the first call and shared by the tests after it, so the sounds are made
// once for the run. Callers get it const and must copy samples before changing them.
const SoundBank& Bank() {
    static const SoundBank bank = SoundBank::Make();
    return bank;
}

// Root mean square of the samples from `from` up to but not including `to`. The default end means
// the whole clip because it is cut back to the size, and an empty range gives 0 instead of
// dividing by zero. For 0.6 and -0.8 the squares add up to 1.0, so the result is sqrt(0.5), about
// 0.707.
double Rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += double(s[i]) * s[i];
    }
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// How far the loop jumps where it comes round, against the biggest steps inside it (the
// thousandth-largest, so that a lone spike in noise does not set the bar).
struct Seam {
    float jump;
    float usualLargest;
};
// Needs at least two samples, since with fewer there is no step to compare the jump with.
Seam SeamOf(const std::vector<float>& s) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) {
        steps.push_back(std::abs(s[i] - s[i - 1]));
    }
    // With 44100 samples there are 44099 steps and k is 44, so the bar is the 45th-largest step.
    // Below 1000 steps k is 0 and the largest step itself is used.
    const std::size_t k = std::min<std::size_t>(steps.size() - 1, steps.size() / 1000);
    // Partial ordering is enough: with the greater-than comparison, position k ends up holding
    // what a full descending sort would put there.
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(k), steps.end(),
                     std::greater<>());
    return {std::abs(s.front() - s.back()), steps[k]};
}

// The frequency of a tone from its zero crossings over a stretch of samples.
double CrossingHz(const std::vector<float>& s, std::size_t from, std::size_t length, int rate) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < from + length; ++i) {
        // Zero counts as positive, so a tone that lands exactly on zero on its way through is
        // counted once, not twice.
        crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    }
    // A cycle crosses zero twice. At 44100 samples a second, 90 crossings in 2000 samples give 45
    // cycles in 0.04535 s, or about 992 Hz. One crossing more or less moves the result by some 11
    // Hz, so a tolerance has to allow for that.
    return crossings / 2.0 / (double(length) / rate);
}

} // namespace

TEST(SoundBank, HasEverySoundOfTheGameAudibleAndInRange) {
    const struct {
        std::string_view name;
        bool loop;
        double minSeconds, maxSeconds;
    } cases[] = {
        {sounds::kEngineHum, true, 0.5, 2},   {sounds::kHorn, true, 0.5, 2},
        {sounds::kFuelAlarm, true, 0.5, 2},   {sounds::kDamageAlarm, true, 0.5, 2},
        {sounds::kComplete, false, 1, 4},     {sounds::kFail, false, 1, 4},
        {sounds::kCashTick, true, 0.03, 0.2}, {sounds::kBuy, false, 0.1, 1.5},
        {sounds::kSelect, false, 0.02, 0.3},  {sounds::kLevelMusic, true, 5, 16},
        {sounds::kMenuMusic, true, 5, 16},    {sounds::kRadio[0], true, 5, 16},
        {sounds::kRadio[1], true, 5, 16},     {sounds::kRadio[2], true, 5, 16},
    };
    // The table must name as many sounds as the bank holds, so a sound added to the bank without a
    // row here fails the test.
    EXPECT_EQ(Bank().names().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipRef clip = Bank().Get(c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(Bank().Loops(c.name), c.loop);
        EXPECT_EQ(clip->sampleRate(), AudioClip::kDefaultRate);
        EXPECT_GE(clip->duration(), c.minSeconds);
        EXPECT_LE(clip->duration(), c.maxSeconds);
        const auto [lo, hi] = std::minmax_element(clip->samples().begin(), clip->samples().end());
        EXPECT_GE(*lo, -1.0f);
        EXPECT_LE(*hi, 1.0f);
        EXPECT_GT(*hi, 0.3f) << "loud enough to hear";
        EXPECT_GT(Rms(clip->samples()), 0.02);
        if (!c.loop) {
            const auto& s = clip->samples();
            // Only the last twentieth of the clip is measured: the end has to be near silence, or
            // the sound would stop with a click.
            EXPECT_LT(Rms(s, s.size() - s.size() / 20), 0.01) << "a one-off sound dies away";
        }
    }
    EXPECT_LT(Bank().bytes(), std::size_t(8) << 20) << "memory stays modest";
}

TEST(SoundBank, LoopsComeRoundWithoutAClick) {
    for (std::string_view name : Bank().names()) {
        if (!Bank().Loops(name)) {
            continue;
        }
        const Seam seam = SeamOf(Bank().Get(name)->samples());
        EXPECT_LE(seam.jump, 1.5f * seam.usualLargest) << name;
    }
    // The measure tells: the siren cut short in the middle of a cycle clicks.
    std::vector<float> cut = Bank().Get(sounds::kDamageAlarm)->samples();
    // The vector is a copy, so cutting it leaves the shared bank as it was for the other tests.
    cut.resize(cut.size() * 37 / 100 + 5);
    const Seam broken = SeamOf(cut);
    EXPECT_GT(broken.jump, 1.5f * broken.usualLargest);
}

TEST(SoundBank, SoundsMeantToDifferDo) {
    const int rate = AudioClip::kDefaultRate;
    // The fuel alarm beeps and pauses; the damage alarm never stops sounding.
    const auto& fuel = Bank().Get(sounds::kFuelAlarm)->samples();
    const auto& damage = Bank().Get(sounds::kDamageAlarm)->samples();
    // Share of 441-sample windows whose level is under 0.01. Samples left over at the end that do
    // not fill a window are ignored, and the clip must hold at least one full window for the
    // division to work.
    auto quietShare = [&](const std::vector<float>& s) {
        int quiet = 0, windows = 0;
        for (std::size_t i = 0; i + 441 <= s.size(); i += 441, ++windows) {
            quiet += Rms(s, i, i + 441) < 0.01 ? 1 : 0;
        }
        return double(quiet) / windows;
    };
    EXPECT_GT(quietShare(fuel), 0.4);
    EXPECT_EQ(quietShare(damage), 0.0);
    // The stretch measured has to lie within a beep, because silence would add time without
    // crossings and pull the frequency down.
    EXPECT_NEAR(CrossingHz(fuel, 200, 2000, rate), 1000, 30);

    // The three stations: each its own length (its own tempo), and no two alike.
    std::vector<ClipRef> radio;
    for (std::string_view name : sounds::kRadio) {
        radio.push_back(Bank().Get(name));
    }
    for (std::size_t a = 0; a < radio.size(); ++a) {
        for (std::size_t b = a + 1; b < radio.size(); ++b) {
            EXPECT_GT(std::abs(radio[a]->duration() - radio[b]->duration()), 0.5)
                << radio[a]->name() << " and " << radio[b]->name();
            // The stations differ in length, so the comparison covers only the samples both have.
            const std::size_t n = std::min(radio[a]->samples().size(), radio[b]->samples().size());
            double dot = 0;
            for (std::size_t i = 0; i < n; ++i) {
                dot += double(radio[a]->samples()[i]) * radio[b]->samples()[i];
            }
            // Normalised correlation: n times the two levels is the largest size the dot product
            // can reach. Identical clips give 1, the same clip upside down gives -1, and unrelated
            // ones come near 0, which is why the absolute value is tested.
            const double likeness =
                dot / (n * Rms(radio[a]->samples(), 0, n) * Rms(radio[b]->samples(), 0, n));
            EXPECT_LT(std::abs(likeness), 0.3) << radio[a]->name() << " and " << radio[b]->name();
        }
    }
}

TEST(SoundBank, AnEmptyOrMovedBankHasNothingAndTheInstalledOneServes) {
    const SoundBank empty;
    EXPECT_EQ(empty.Get(sounds::kHorn), nullptr);
    EXPECT_TRUE(empty.names().empty());
    EXPECT_EQ(Bank().Get("NoSuchSound"), nullptr);

    SoundBank making = SoundBank::Make(); // still making while it moves
    SoundBank moved = std::move(making);
    EXPECT_EQ(making.Get(sounds::kHorn), nullptr);
    ASSERT_TRUE(moved.Get(sounds::kHorn));
    // These are two separately made banks, so the samples are compared by value. Equality holds
    // only if making the sounds gives the same result each time.
    EXPECT_EQ(moved.Get(sounds::kHorn)->samples(), Bank().Get(sounds::kHorn)->samples())
        << "the same sounds on every start";

    EXPECT_EQ(Sounds().Get(sounds::kHorn), nullptr) << "nothing installed";
    SetSounds(&moved);
    EXPECT_EQ(Sounds().Get(sounds::kHorn), moved.Get(sounds::kHorn));
    // The installed bank is a local of this test, so it is taken out again before it goes out of
    // scope.
    SetSounds(nullptr);
    // There is nothing to check afterwards: the test passes by getting out of this scope.
    SoundBank dropped = SoundBank::Make(); // going away before it is made must not hang
}

TEST(EngineHum, PitchClimbsThroughTheGearsAndDropsAtEachChange) {
    const EngineTone idle = EngineToneForSpeed(0);
    EXPECT_NEAR(idle.pitch, 0.8f, 0.05f);
    float lastPitch = idle.pitch, lastVolume = idle.volume;
    int changes = 0;
    for (float speed = 0.5f; speed <= 200; speed += 0.5f) {
        const EngineTone t = EngineToneForSpeed(speed);
        ASSERT_GE(t.pitch, 0.5f);
        ASSERT_LE(t.pitch, 2.2f);
        EXPECT_GE(t.volume, lastVolume - 0.11f) << speed;
        // A fall of more than 0.1 within half a unit of speed counts as a gear change. Four such
        // falls separate five gears.
        if (t.pitch < lastPitch - 0.1f) {
            ++changes;
        }
        lastPitch = t.pitch;
        lastVolume = t.volume;
    }
    EXPECT_EQ(changes, 4) << "five gears";
    EXPECT_GT(EngineToneForSpeed(140).volume, idle.volume + 0.3f);
    // Out-of-range speeds must still give a usable tone. A NaN pitch or volume would fail too,
    // since each comparison with NaN is false.
    const EngineTone wild[] = {EngineToneForSpeed(-5), EngineToneForSpeed(NAN),
                               EngineToneForSpeed(1e9f)};
    for (const EngineTone& t : wild) {
        EXPECT_TRUE(t.pitch >= 0.5f && t.pitch <= 2.2f && t.volume >= 0 && t.volume <= 1);
    }
}

TEST(EngineHum, TheComponentTunesItsSourceAndTheHumMovesOnFaster) {
    AudioListener::pause = false;
    Runtime rt;
    AudioSystem audio(rt);
    rt.AddService(audio);
    AudioSource* source = nullptr;
    EngineHum* hum = nullptr;
    // The builder runs when the scene opens, so both pointers are null until then.
    rt.scenes().Register(0, "bus", [&](Scene& s) {
        GameObject& bus = s.CreateObject("Bus");
        source = &bus.AddComponent<AudioSource>(Bank().Get(sounds::kEngineHum));
        source->loop = true;
        hum = &bus.AddComponent<EngineHum>();
    });
    rt.scenes().OpenNow(0);
    source->Play();
    hum->speed = 40;
    rt.Frame(0.1);
    const EngineTone tone = EngineToneForSpeed(40);
    EXPECT_FLOAT_EQ(source->pitch(), tone.pitch);
    EXPECT_FLOAT_EQ(source->volume(), tone.volume);
    // Taken after the frame that tuned the source, so the next step is measured wholly at the new
    // pitch. With pitch at most 2.2, two frames of 0.1 s move the source by no more than 0.44 s,
    // which is less than the shortest loop allowed above, so the position does not wrap.
    const double before = source->time();
    rt.Frame(0.1);
    EXPECT_NEAR(source->time() - before, 0.1 * tone.pitch, 1e-5);
    ASSERT_EQ(audio.voices().size(), 1u);
    EXPECT_FLOAT_EQ(audio.voices()[0].pitch, tone.pitch);
}
