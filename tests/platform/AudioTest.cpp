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

// The mixer heard directly, a frame at a time, as the device's thread asks for it.
class AudioDeviceTest : public testing::Test {
protected:
    static constexpr int kFrame = Synthesiser::kSampleRate / 60;

    // Steps the device each frame, or not, as in a long frame of the game's.
    void PlayFor(float seconds, bool stepped = true) {
        for (int frame = 0; frame < std::lround(seconds * 60); frame++) {
            if (stepped) device.Step(1 / 60.0f);
            heard.resize(heard.size() + kFrame);
            device.Mix(std::span(heard).last(kFrame));
        }
    }

    // The worker makes a clip in a moment of the wall clock's; under an emulator, with every core busy, the music
    // takes several seconds.
    void PlayUntilHeard() {
        const auto start = std::chrono::steady_clock::now();
        while (Sounded(heard).empty()) {
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
            PlayFor(1 / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Of the 0.05 s that end this long before the end.
    double Loudness(float fromEnd) const {
        constexpr int kWindow = Synthesiser::kSampleRate / 20;
        const auto end = heard.end() - std::lround(fromEnd * Synthesiser::kSampleRate);
        double energy = 0;
        for (auto sample = end - kWindow; sample != end; sample++) energy += *sample * *sample;
        return std::sqrt(energy / kWindow);
    }

    // From the first sample that is not silence to the last.
    static std::span<const int16_t> Sounded(std::span<const int16_t> samples) {
        const auto loud = [](int16_t sample) { return sample != 0; };
        const auto first = std::ranges::find_if(samples, loud);
        if (first == samples.end()) return {};
        return {first, std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base()};
    }

    static int Steepest(std::span<const int16_t> samples) {
        int steepest = 0;
        for (size_t i = 1; i < samples.size(); i++)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        return steepest;
    }

    const Score tone = ReadScore(R"("tempo": 120,)", "A4 -");
    const std::vector<int16_t> made = Synthesiser::Render(tone);
    AudioDevice device;
    std::vector<int16_t> heard;
};

// At its own pitch a clip is heard as it was made, at its gain; another pitch plays it faster or slower. It ends, and
// its voice is free again.
TEST_F(AudioDeviceTest, AClipIsHeardAtItsGainAndPitchAndEnds) {
    const auto clip = Sounded(made);
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(pitch);
        heard.clear();
        ASSERT_TRUE(device.Play(tone, 0.5f, pitch, /*loop=*/false));
        ASSERT_NO_FATAL_FAILURE(PlayUntilHeard());
        PlayFor(2.5f);
        EXPECT_EQ(Loudness(0), 0);
        const auto sounded = Sounded(heard);
        EXPECT_NEAR(sounded.size(), clip.size() / pitch, clip.size() * 0.01);
        if (pitch != 1) continue;
        int furthest = 0;
        for (size_t i = 0; i < sounded.size(); i++)
            furthest = std::max<int>(furthest, std::abs(sounded[i] - std::lround(clip[i] * 0.5f)));
        EXPECT_LE(furthest, 1);
    }
    for (int i = 0; i < 32; i++) ASSERT_TRUE(device.Play(tone, 1, 1, /*loop=*/false)) << i;
    EXPECT_FALSE(device.Play(tone, 1, 1, /*loop=*/false));  // every voice is busy
    PlayFor(1.5f);
    EXPECT_TRUE(device.Play(tone, 1, 1, /*loop=*/false));
}

// Thirty-two loud clips at once are brought down to what can be heard, not wrapped round: the sum keeps the clip's
// sign.
TEST_F(AudioDeviceTest, ManyClipsAtOnceAreLimitedNotClipped) {
    ASSERT_TRUE(device.Play(tone, 1, 1, /*loop=*/false));
    ASSERT_NO_FATAL_FAILURE(PlayUntilHeard());
    PlayFor(1.5f);
    heard.clear();
    for (int i = 0; i < 32; i++) ASSERT_TRUE(device.Play(tone, 1, 1, /*loop=*/false));
    PlayFor(1.5f);
    const auto sounded = Sounded(heard);
    const auto clip = Sounded(made);
    EXPECT_THAT(std::ranges::max(sounded), testing::AllOf(testing::Gt(30000), testing::Le(32000)));
    int wrong = 0;
    for (size_t i = 0; i < std::min(sounded.size(), clip.size()); i++)
        wrong += std::abs(clip[i]) > 50 && (sounded[i] < 0) != (clip[i] < 0);
    EXPECT_EQ(wrong, 0);
}

// The music, made as it is heard: it goes on past the blocks queued at its start, and after a frame long enough for
// them to run dry it comes back. Stopped, it fades to silence without a click, and its voice is let go.
TEST_F(AudioDeviceTest, MusicGoesOnComesBackAfterAStallAndFadesOut) {
    const SoundHandle music = device.Play(Score::All().at("LoopSound"), 1, 1, /*loop=*/true);
    ASSERT_TRUE(music);
    ASSERT_NO_FATAL_FAILURE(PlayUntilHeard());
    PlayFor(3);
    for (float fromEnd = 0; fromEnd < 2.5f; fromEnd += 0.05f) EXPECT_GT(Loudness(fromEnd), 100) << fromEnd;
    PlayFor(1.5f, /*stepped=*/false);
    EXPECT_EQ(Loudness(0), 0);
    PlayFor(1);
    EXPECT_GT(Loudness(0), 100);

    const size_t stopped = heard.size();
    device.FadeOut(music, 0.08f);
    PlayFor(0.15f);
    EXPECT_EQ(Loudness(0), 0);
    const std::span<const int16_t> all = heard;
    EXPECT_LE(Steepest(all.subspan(stopped)),
              Steepest(all.subspan(stopped - Synthesiser::kSampleRate, Synthesiser::kSampleRate)));
    for (int i = 0; i < 32; i++) ASSERT_TRUE(device.Play(tone, 1, 1, /*loop=*/false)) << i;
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
