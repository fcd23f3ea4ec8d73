#define AL_ALEXT_PROTOTYPES  // for the device that mixes when it is asked
#include <AL/alc.h>
#include <AL/alext.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/Synthesiser.h"
#include "platform/base/Guarded.h"
#include "platform/base/UnknownAssets.h"
#include "platform/render/Camera.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using AudioTest = AppTest;
using testing::ElementsAre;

Score ReadScore(const std::string& fields, const std::string& notes) {
    const auto instruments = Score::ReadInstruments(
        Data::Parse(R"({"sine": {"attack": 0.01, "release": 0.01, "partials": [[1, 1, 0]]}})", "instruments"));
    const std::string track = R"({"instrument": "sine", "step": 1, "notes": ")" + notes + "\"}";
    return Score::Read(Data::Parse("{" + fields + R"("loudness": -20, "tracks": [)" + track + "]}", "clip"),
                       instruments);
}

TEST(SynthesiserTest, PlaysNotesAtTheirPitchTimeAndLoudness) {
    const auto samples = Synthesiser::Render(ReadScore(R"("tempo": 120,)", "A4 - | . . | C#5 -"));
    const auto cyclesIn = [&](int second) {
        int cycles = 0;
        for (int i = second * Synthesiser::kSampleRate; i < (second + 1) * Synthesiser::kSampleRate; i++) {
            cycles += samples.at(i) <= 0 && samples.at(i + 1) > 0;
        }
        return cycles;
    };
    EXPECT_NEAR(cyclesIn(0), 440, 1);
    EXPECT_LE(cyclesIn(1), 6);
    EXPECT_NEAR(cyclesIn(2), 554, 1);
    EXPECT_NEAR(std::ranges::max(samples), 3277 * std::sqrt(2), 30);
}

TEST(SynthesiserTest, RefusesABrokenScore) {
    for (const char* notes : {"H4", "C", "C4+E", "Cx4", "", ". ."})
        EXPECT_THROW(ReadScore("", notes), FatalError) << notes;
    EXPECT_THROW(ReadScore(R"("loopBeats": 8,)", "C4 D4 E4"), FatalError);
}

TEST(SynthesiserTest, NoClipClicksClipsOrHasASeam) {
    for (const auto& [name, score] : Score::All()) {
        SCOPED_TRACE(name);
        const auto samples = Synthesiser::Render(score);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2000), testing::Lt(26000)));
        if (!score.isLoop) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
            continue;
        }
        int steepest = 0;
        for (size_t i = samples.size() - 200; i < samples.size(); i++) {
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.2);
    }
    for (const char* music : {"LoopSound", "LoopSound1"}) EXPECT_GE(Score::All().at(music).seconds, 30);
}

// Round and round, a loop made as it is heard sounds as the whole one does: the music and the ambience, and a small
// one whose last note rings on past its end into its start.
TEST(SynthesiserTest, ALoopMadeAsItIsHeardIsTheWholeLoop) {
    const Score small = ReadScore(R"("loopBeats": 4, "reverb": 0.5,)", "A4 . . C5");
    for (const Score* score : {&Score::All().at("LoopSound"), &Score::All().at("ambiance"), &small}) {
        ASSERT_TRUE(Synthesiser::Performance::Suits(*score));
        const std::vector<int16_t> whole = Synthesiser::Render(*score);
        Synthesiser::Performance performance(*score);
        std::vector<int16_t> heard(2 * whole.size() + 1000);
        for (std::span<int16_t> rest = heard; !rest.empty();) {
            const size_t piece = std::min<size_t>(rest.size(), 777);
            performance.Fill(rest.first(piece));
            rest = rest.subspan(piece);
        }
        int furthest = 0;
        for (size_t i = 0; i < heard.size(); i++)
            furthest = std::max(furthest, std::abs(heard[i] - whole[i % whole.size()]));
        EXPECT_LE(furthest, 2);
    }
    EXPECT_FALSE(Synthesiser::Performance::Suits(ReadScore(R"("loopBeats": 1,)", "A4")));  // it would overlap itself
}

// The music through a device that mixes when it is asked, a frame at a time: it goes on past the buffers queued at
// its start, and after a frame long enough for them to run dry it comes back.
TEST(AudioDeviceTest, MusicMadeAsItIsHeardGoesOnAndComesBackAfterAStall) {
    constexpr int kFrame = Synthesiser::kSampleRate / 60;
    ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
    ASSERT_NE(loopback, nullptr);
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 Synthesiser::kSampleRate,
                                 0};
    alcMakeContextCurrent(alcCreateContext(loopback, attributes));
    AudioDevice device;  // closes them in the end
    ASSERT_TRUE(device.Play(Score::All().at("LoopSound"), 1, 1, /*loop=*/true));

    std::vector<int16_t> heard;
    const auto play = [&](float seconds, bool stepped) {
        for (int frame = 0; frame < std::lround(seconds * 60); frame++) {
            if (stepped) device.Step(1 / 60.0f);
            heard.resize(heard.size() + kFrame);
            alcRenderSamplesSOFT(loopback, &heard[heard.size() - kFrame], kFrame);
        }
    };
    // Of the 0.05 s that end this long before the end. Silence is dithered.
    const auto loudness = [&](float fromEnd) {
        constexpr int kWindow = Synthesiser::kSampleRate / 20;
        const auto end = heard.end() - std::lround(fromEnd * Synthesiser::kSampleRate);
        double energy = 0;
        for (auto sample = end - kWindow; sample != end; sample++) energy += *sample * *sample;
        return std::sqrt(energy / kWindow);
    };
    // The worker makes its start, a moment of the wall clock's.
    constexpr double kSilence = 5;
    play(0.1f, true);
    for (const auto start = std::chrono::steady_clock::now(); loudness(0) < kSilence;) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        play(1 / 60.0f, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    play(3, true);
    for (float fromEnd = 0; fromEnd < 2.5f; fromEnd += 0.05f) EXPECT_GT(loudness(fromEnd), 20 * kSilence) << fromEnd;
    play(1.5f, false);
    EXPECT_LT(loudness(0), kSilence);
    play(1, true);
    EXPECT_GT(loudness(0), 20 * kSilence);
}

TEST_F(AudioTest, SettingsAreStoredAndVibrationObeysThem) {
    struct Phone : Device {
        void Vibrate(Haptic) override { buzzes++; }
        int buzzes = 0;
    };
    const auto phone = std::make_shared<Phone>();
    settings.device = phone;
    Restart();
    std::vector<float> stored;
    SoundPlayer::Initialise({.vibration = false,
                             .storeVolume = [&](float volume) { stored.push_back(volume); },
                             .storeVibration = [&](bool on) { stored.push_back(on); }});
    Haptics::Play();
    SoundPlayer::SetVolume(0);
    SoundPlayer::SetVibrationState(true);
    Haptics::Play();
    EXPECT_THAT(stored, ElementsAre(0, 1));
    EXPECT_EQ(phone->buzzes, 1);
}

TEST_F(AudioTest, SourcesWorkWithoutADeviceAndFadeWithDistance) {
    auto& source = Object::Create("machine").Add<AudioSource>();
    source.clip = "cashbox";
    source.Play();
    Step();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(3);
    EXPECT_FALSE(source.IsPlaying());

    EXPECT_EQ(source.GainAt({5, 0, 0}), 1);
    EXPECT_THAT(source.GainAt({30, 0, 0}), testing::AllOf(testing::Gt(0), testing::Lt(0.5)));
    EXPECT_EQ(source.GainAt({60, 0, 0}), 0);

    SoundPlayer::PlaySound("kazoo").Stop();
    EXPECT_THAT(UnknownAssets::All(), ElementsAre("sound \"kazoo\""));
}

// A hospital full of staff at work: only what the camera sees is heard, and never a pile of it.
TEST_F(AudioTest, SoundsFromTheWorldAreHeardInViewAndThinnedOut) {
    Object::Create("camera").Add<Camera>();  // looking along z
    const auto heard = [](const char* clip, Vec3 where) {
        const int before = SoundPlayer::PlayCount(clip);
        SoundPlayer::PlaySoundInView(clip, where);
        return SoundPlayer::PlayCount(clip) > before;
    };
    const Vec3 ahead{0, 0, 50};
    EXPECT_FALSE(heard("buttonSound", {0, 0, -50}));
    EXPECT_FALSE(heard("buttonSound", {100, 0, 50}));
    EXPECT_TRUE(heard("buttonSound", ahead));
    EXPECT_FALSE(heard("buttonSound", ahead));  // too soon after itself
    EXPECT_TRUE(heard("cashbox", ahead));
    EXPECT_FALSE(heard("dropsound", ahead));  // two are sounding

    RunFor(0.5f);  // the short button has ended, the cash box has not
    EXPECT_TRUE(heard("dropsound", ahead));
    EXPECT_FALSE(heard("buttonSound", ahead));  // two again
    RunFor(2);
    EXPECT_TRUE(heard("buttonSound", ahead));
}

}  // namespace
}  // namespace wardsim
