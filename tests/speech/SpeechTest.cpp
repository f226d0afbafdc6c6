// Text to speech through audio sources: a text becomes a clip on its source, the voice
// follows the gender asked for, a new text cuts the old one, and what happens without
// espeak-ng data or without the source.
#include "SpeechScene.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Long enough to be still playing when a test cuts it off or speaks on another source some frames
// later.
constexpr std::string_view kObjective = "Without Refilling Your Fuel You have to Cover Maximum "
                                        "Distance From Start Point To Destination Point.";

double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) {
        sum += double(v) * v;
    }
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

// The median pitch of the voiced stretches of speech, in Hz, by autocorrelation.
double MedianPitch(const AudioClip& clip) {
    const auto& s = clip.samples();
    const int rate = clip.sampleRate();
    // A window is 40 ms: 882 samples at a rate of 22050.
    const int window = rate / 25;
    std::vector<double> pitches;
    // Two windows must fit from each position, because the correlation below reads up to one lag
    // beyond the window. The longest lag, rate / 70, is shorter than a window, so those reads stay
    // inside the clip.
    for (std::size_t at = 0; at + 2 * std::size_t(window) < s.size(); at += std::size_t(window)) {
        double energy = 0;
        for (int i = 0; i < window; ++i) {
            energy += double(s[at + i]) * s[at + i];
        }
        // This is the mean square, so the limit of 0.001 matches a level of about 0.03.
        if (energy / window < 1e-3) {
            continue; // silence between words
        }
        double best = 0;
        int bestLag = 0;
        // The lags cover pitches from 400 Hz down to 70 Hz. At a rate of 22050 that is 55 to 315
        // samples.
        for (int lag = rate / 400; lag <= rate / 70; ++lag) {
            double c = 0;
            for (int i = 0; i < window; ++i) {
                c += double(s[at + i]) * s[at + i + std::size_t(lag)];
            }
            // Voiced sound also matches itself after two or three periods. The strict comparison
            // keeps the shortest lag when scores are equal, so a tie does not report half the real
            // pitch.
            if (c > best) {
                best = c;
                bestLag = lag;
            }
        }
        // The window counts as voiced only if the shifted copy keeps more than half of its energy.
        // Hissing consonants match themselves poorly at these lags and are left out.
        if (bestLag > 0 && best / energy > 0.5) {
            // At a rate of 22050 a best lag of 110 samples gives about 200 Hz.
            pitches.push_back(double(rate) / bestLag);
        }
    }
    if (pitches.empty()) {
        return 0;
    }
    // The median is used because a few windows measured an octave off would pull a mean away. With
    // an even count this takes the upper of the two middle values.
    std::nth_element(pitches.begin(), pitches.begin() + std::ptrdiff_t(pitches.size() / 2),
                     pitches.end());
    return pitches[pitches.size() / 2];
}

// Counts lines, not occurrences: a line that holds the text twice still adds one.
int LinesWith(const LogCapture& log, std::string_view part) {
    return int(std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

} // namespace

// Follows one text all the way: the caption and the pending count change inside Speak, the clip is
// made on the speech thread, and it reaches the source only in a frame run after that. The checks
// before Settle therefore hold however fast the thread is.
TEST(Speech, ATextBecomesAClipPlayedOnItsSourceWithItsCaption) {
    test::SpeechScene s;
    ASSERT_TRUE(s.speech.WaitStarted());
    s.speech.Speak(kObjective, *s.announcer);
    EXPECT_EQ(s.speech.captions().text(), kObjective) << "the caption goes up at once";
    EXPECT_FALSE(s.announcer->isPlaying()) << "the voice follows in a later frame";
    EXPECT_EQ(s.speech.pending(), 1u);

    s.Settle();
    ASSERT_TRUE(s.announcer->clip);
    EXPECT_TRUE(s.announcer->isPlaying());
    const AudioClip& clip = *s.announcer->clip;
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_GT(clip.duration(), 3.0) << "a sentence of sixteen words";
    EXPECT_LT(clip.duration(), 10.0);
    EXPECT_GT(Rms(clip.samples()), 0.03) << "speech, not silence";
    EXPECT_EQ(s.speech.pending(), 0u);
    ASSERT_EQ(s.audio.voices().size(), 1u) << "the mixer hears it";
    // Compared by address: the mixer must play the very clip the source holds.
    EXPECT_EQ(s.audio.voices()[0].clip, &clip);

    const SpeechService::Spoken* spoken = s.speech.lastSpoken(*s.announcer);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text, kObjective);
    ASSERT_TRUE(spoken->voice);
    EXPECT_EQ(spoken->voice->gender, VoiceGender::Female);
    EXPECT_GE(s.speech.captions().duration(), clip.duration()) << "up while it is spoken";
}

TEST(Speech, TheGenderAskedForChoosesTheVoice) {
    test::SpeechScene s;
    ASSERT_TRUE(s.speech.WaitStarted());
    LogCapture log;
    const std::string_view text = "Park Your Bus Perfectly In Parking Area.";
    s.speech.Speak(text, *s.voiceTest, VoiceRequest::FemaleEnglish());
    s.Settle();
    // Kept as a copy, since the next text on this source becomes its last spoken one.
    const SpeechService::Spoken female = *s.speech.lastSpoken(*s.voiceTest);
    s.speech.Speak(text, *s.voiceTest, VoiceRequest::MaleEnglish());
    s.Settle();
    const SpeechService::Spoken male = *s.speech.lastSpoken(*s.voiceTest);
    ASSERT_TRUE(female.voice && male.voice);

    // Which voices exist depends on the installed speech data, so a single voice for both genders
    // is a valid outcome. The pitch comparison would mean nothing then, and the test ends here.
    if (female.voice->identifier == male.voice->identifier) {
        // Only one voice to be had: both speak with it, and the log says so once.
        EXPECT_EQ(LinesWith(log, "speech: no "), 1);
        return;
    }
    EXPECT_EQ(female.voice->gender, VoiceGender::Female) << female.voice->identifier;
    EXPECT_EQ(male.voice->gender, VoiceGender::Male) << male.voice->identifier;
    EXPECT_EQ(female.voice->language.substr(0, 2), "en");
    EXPECT_EQ(male.voice->language.substr(0, 2), "en");
    const double high = MedianPitch(*female.clip), low = MedianPitch(*male.clip);
    // A male voice measured at 100 Hz needs a female one above 130 Hz.
    EXPECT_GT(high, 1.3 * low) << "female " << high << " Hz, male " << low << " Hz";
    EXPECT_EQ(LinesWith(log, "speech: no "), 0);

    // Rate and pitch are the voice's own at 1 and move with the request.
    VoiceRequest quick = VoiceRequest::MaleEnglish();
    quick.rate = 2;
    quick.pitch = 1.6f;
    s.speech.Speak(text, *s.voiceTest, quick);
    s.Settle();
    const SpeechService::Spoken fast = *s.speech.lastSpoken(*s.voiceTest);
    // The limits are looser than the factors asked for. Double rate need only bring the length
    // under 0.7 of the plain one, and a pitch of 1.6 need only measure 1.15 times higher, as
    // pauses and intonation do not scale exactly.
    EXPECT_LT(fast.clip->duration(), 0.7 * male.clip->duration());
    EXPECT_GT(MedianPitch(*fast.clip), 1.15 * low);
}

TEST(Speech, ANewTextOnASourceCutsTheOldOne) {
    test::SpeechScene s;
    ASSERT_TRUE(s.speech.WaitStarted());

    // The first is spoken but not yet picked up when the second comes: it is never heard.
    s.speech.Speak(kObjective, *s.announcer);
    // Waits for the thread but runs no frame, so the first clip is finished and still not handed
    // to the source.
    ASSERT_TRUE(s.speech.WaitUntilIdle());
    s.speech.Speak("Turn Left", *s.announcer);
    s.Frames(1);
    const std::string first = "speech: " + std::string(kObjective);
    // The second text may or may not be ready in this frame. Both no clip and the second clip are
    // accepted; only the first one is ruled out.
    EXPECT_FALSE(s.announcer->clip && s.announcer->clip->name() == first);
    s.Settle();
    ASSERT_TRUE(s.announcer->clip);
    EXPECT_EQ(s.announcer->clip->name(), "speech: Turn Left");
    EXPECT_EQ(s.speech.captions().text(), "Turn Left");

    // Both posted together: only the second plays.
    s.speech.Speak(kObjective, *s.announcer);
    s.speech.Speak("Turn Right", *s.announcer);
    s.Settle();
    EXPECT_EQ(s.announcer->clip->name(), "speech: Turn Right");

    // While the first plays: it stops at once, and the second follows.
    s.speech.Speak(kObjective, *s.announcer);
    s.Settle();
    s.speech.Speak("Turn Right", *s.voiceTest); // another source does not cut it
    s.Settle();
    // The sentence lasts over three seconds and only a few frames of a thirtieth of a second have
    // passed, so it cannot have ended by itself.
    ASSERT_TRUE(s.announcer->isPlaying());
    EXPECT_TRUE(s.voiceTest->isPlaying());
    s.speech.Speak("Triggered", *s.announcer);
    EXPECT_FALSE(s.announcer->isPlaying()) << "cut off at once";
    EXPECT_TRUE(s.voiceTest->isPlaying());
    s.Settle();
    EXPECT_TRUE(s.announcer->isPlaying());
    EXPECT_EQ(s.announcer->clip->name(), "speech: Triggered");
}

TEST(Speech, CaptionsShowWhatIsSaidForAsLongAndCanBeHidden) {
    test::SpeechScene s;
    ASSERT_TRUE(s.speech.WaitStarted());
    s.speech.Speak("The Bus Is Severely Damaged", *s.announcer);
    s.Settle();
    const double spoken = s.announcer->clip->duration();
    const Captions& captions = s.speech.captions();
    EXPECT_EQ(captions.text(), "The Bus Is Severely Damaged");

    // The switch is shared by all captions. SpeechScene turns it back on when it is destroyed, so
    // a test that ends early does not hide them for the next one.
    Captions::show = false;
    EXPECT_TRUE(captions.text().empty()) << "hidden by the setting";
    EXPECT_TRUE(captions.active()) << "still tracked";
    Captions::show = true;

    // Rounded down so that the last frame falls before the voice ends: 2.05 s gives 61 frames, or
    // 2.033 s. The 0.1 s allowance below covers the part cut off.
    const int framesSpoken = int(spoken * 30);
    s.Frames(framesSpoken);
    EXPECT_EQ(captions.text(), "The Bus Is Severely Damaged") << "up while the voice lasts";
    EXPECT_GT(captions.timeShown(), spoken - 0.1);
    s.Frames(30);
    EXPECT_FALSE(captions.active()) << "down a moment after";
    EXPECT_TRUE(captions.text().empty());
}

TEST(Speech, WithoutItsDataOnlyCaptionsShowAndTheLogSaysSoOnce) {
    // The process id keeps test runs going on side by side out of each other's folder.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() /
                                        ("brindor-no-voices-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    LogCapture log;
    {
        // The inner scope ends the speech service before its data folder is removed and the log
        // lines are counted.
        test::SpeechScene s(SpeechSettings{empty.string(), true});
        EXPECT_FALSE(s.speech.WaitStarted());
        EXPECT_FALSE(s.speech.available());
        s.speech.Speak("Your Fuel is Getting Low", *s.announcer);
        EXPECT_EQ(s.speech.captions().text(), "Your Fuel is Getting Low");
        s.Settle();
        s.speech.Speak("Turn Left", *s.announcer);
        s.Frames(3);
        EXPECT_EQ(s.speech.captions().text(), "Turn Left");
        EXPECT_FALSE(s.announcer->clip);
        EXPECT_EQ(s.speech.pending(), 0u);
    }
    std::filesystem::remove_all(empty);
    // Two texts were spoken without a voice, yet the failure is logged a single time.
    EXPECT_EQ(LinesWith(log, "speech:"), 1);
    EXPECT_EQ(LinesWith(log, "captions only"), 1);
}

TEST(Speech, AnUnknownCultureIsCaptionedAndSaidOnce) {
    test::SpeechScene s;
    ASSERT_TRUE(s.speech.WaitStarted());
    LogCapture log;
    const VoiceRequest klingon{"tlh-xx", VoiceGender::Female};
    // The second round shows that the message is not repeated for a culture already reported.
    for (int i = 0; i < 2; ++i) {
        s.speech.Speak("Triggered", *s.announcer, klingon);
        s.Settle();
    }
    EXPECT_EQ(s.speech.captions().text(), "Triggered");
    EXPECT_FALSE(s.announcer->clip);
    EXPECT_EQ(LinesWith(log, "speech: no female voice for tlh-xx"), 1);
}

// The source goes before its clip comes back: destroyed with its object, or with its scene.
TEST(Speech, ASourceThatGoesFirstIsNotSpokenInto) {
    test::SpeechScene s;
    ASSERT_TRUE(s.speech.WaitStarted());
    s.speech.Speak(kObjective, *s.announcer);
    s.rt.scene().Destroy(s.announcer->gameObject());
    s.Frames(1);
    s.Settle();
    EXPECT_FALSE(s.announcer->clip);
    EXPECT_EQ(s.speech.pending(), 0u);

    s.speech.Speak(kObjective, *s.voiceTest);
    // Opening the scene runs its builder again, so s.announcer and s.voiceTest now point to the
    // new sources. The pending text must be dropped during the load itself, before another frame
    // runs.
    s.rt.scenes().OpenNow(0); // a new load of the scene: the old sources are gone
    EXPECT_EQ(s.speech.pending(), 0u);
    s.Settle();
    EXPECT_FALSE(s.voiceTest->clip) << "the new scene's source has nothing to say";
    EXPECT_EQ(s.speech.lastSpoken(*s.voiceTest), nullptr);
}
