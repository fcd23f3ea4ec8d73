/*
 * Turns the sound descriptions into scores whose notes carry times in seconds, checking them on
 * the way. Instruments are read first, because each track looks its own up by name and its notes
 * share ownership of it. A loop's length must be known before its tracks are read, since it
 * decides how often they repeat, while any other clip's length is worked out from its finished
 * notes. Everything is read once and then kept unchanged, so pointers to scores stay good.
 */
#include "platform/audio/Score.h"

#include <sstream>

#include "platform/base/Assets.h"
#include "platform/base/UnknownAssets.h"

namespace wardsim {
namespace {

constexpr float kReverbTail = 0.7f;
constexpr float kSoftLevel = 0.55f;

Instrument ReadInstrument(const Data& data) {
    data.AllowOnly({"partials", "noise", "attack", "release", "bend", "vibrato", "tremolo"});
    // Attack and release must stay above zero, as the synthesiser's envelope divides by both.
    Instrument instrument{.attack = data["attack"].AsFloat(0.001f, 20),  // anything quicker is a click
                          .release = data["release"].AsFloat(0.005f, 20),
                          .bend = data.Get("bend", Vec2(0)),
                          .vibrato = data.Get("vibrato", Vec2(0)),
                          .tremolo = data.Get("tremolo", Vec2(0))};
    for (const Data& partial : data.ItemsOf("partials")) {
        instrument.partials.push_back({partial[0].AsFloat(0.01f, 64), partial[1].AsFloat(0), partial[2].AsFloat(0)});
    }
    // Without this entry the noise level stays 0, and the synthesiser adds no hiss.
    if (data.Has("noise")) {
        const Data noise = data["noise"];
        noise.AllowOnly({"level", "decay", "centre", "resonance"});
        instrument.noise = {noise["level"].AsFloat(0), noise["decay"].AsFloat(0), noise["centre"].AsFloat(20, 12000),
                            noise["resonance"].AsFloat(0.3f, 50)};
    }
    return instrument;
}

// "C4", "F#3", "Bb5", or "x" for A4.
float Frequency(std::string_view name, const Data& line) {
    if (name == "x") name = "A4";
    // The index is the number of semitones above C, with blanks for the black keys: F is 5 and B
    // is 11. An unknown letter gives npos, which the check for more than 11 catches.
    const size_t letter = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
    // 0 is a flat, 1 a natural and 2 a sharp, hence the 1 taken off below.
    const size_t sign = name.size() == 3 ? std::string_view("b #").find(name[1]) : 1;
    if (name.size() < 2 || name.size() > 3 || letter > 11 || sign > 2 || name.back() < '0' || name.back() > '8') {
        line.Fail("notes such as C4 or F#5, not \"" + std::string(name) + '"');
    }
    // For F#5 this is 5 + 2 - 1 + 12 - 9 = 9 semitones above A4, or about 740 Hz.
    const int aboveA4 = static_cast<int>(letter + sign) - 1 + 12 * (name.back() - '4') - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

struct Step {
    std::vector<float> chord;
    float level = 1;
    bool isHold = false;
};

std::vector<Step> ReadSteps(const Data& notes) {
    std::vector<Step> steps;
    for (const Data& line : notes.OneOrMany()) {
        std::istringstream words(line.AsText());
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            // A rest and a hold are steps too, with an empty chord: they take up time but make no
            // note of their own. A bar line takes none.
            Step& step = steps.emplace_back(Step{.isHold = word == "-"});
            if (word == "." || step.isHold) continue;
            // Each mark softens the whole chord again, so two leave 0.55 * 0.55, about 0.3 of the
            // level.
            for (; word.ends_with('\''); word.pop_back()) step.level *= kSoftLevel;
            std::istringstream names(word);
            for (std::string name; std::getline(names, name, '+');) step.chord.push_back(Frequency(name, line));
        }
    }
    notes.Expect(!steps.empty(), "at least one note");
    return steps;
}

void ReadTrack(const Data& data, const Score::Instruments& instruments, float beat, float swing, Score& score) {
    data.AllowOnly({"instrument", "level", "step", "start", "strum", "notes"});
    const auto instrument = instruments.find(data["instrument"].AsText());
    data["instrument"].Expect(instrument != instruments.end(), "a name from instruments.json");
    const std::vector<Step> steps = ReadSteps(data["notes"]);
    const float stepBeats = data["step"].AsFloat(0.001f), level = data.Get("level", 1.0f);
    const float start = data.Get("start", 0.0f), strum = data.Get("strum", 0.0f);
    const auto timeOf = [&](size_t index) {
        const float beats = start + static_cast<float>(index) * stepBeats;
        // The swing term is 0 on a whole beat and greatest halfway to the next. With a swing of
        // 0.1, beat 1.5 moves to 1.6 and beat 1.25 to 1.3, while beat 1 stays put.
        return (beats + swing * (1 - std::abs(2 * (beats - std::floor(beats)) - 1))) * beat;
    };

    // A track repeats to fill its loop. One that does not fit evenly has lost or gained a step.
    const size_t count = score.isLoop ? std::lround(score.seconds / beat / stepBeats) : steps.size();
    data["notes"].Expect(count % steps.size() == 0, "a number of steps that divides " + std::to_string(count) +
                                                        ", not " + std::to_string(steps.size()));
    for (size_t i = 0; i < count; i++) {
        const Step& step = steps[i % steps.size()];
        // The search for holds wraps within the pattern, so a hold that opens it lengthens the
        // last note of the repeat before. It ends at count, so no note is held from the end of the
        // loop into its start.
        size_t end = i + 1;
        while (end < count && steps[end % steps.size()].isHold) end++;
        // Strum is in seconds whatever the tempo: each further note of a chord starts that much
        // later, and keeps the same length.
        for (float delay = 0; const float frequency : step.chord) {
            score.notes.push_back(
                {instrument->second, timeOf(i) + delay, timeOf(end) - timeOf(i), frequency, level * step.level});
            delay += strum;
        }
    }
}

}  // namespace

Score::Instruments Score::ReadInstruments(const Data& data) {
    Instruments instruments;
    for (const auto& [name, entry] : data.Members()) {
        instruments[name] = std::make_shared<Instrument>(ReadInstrument(entry));
    }
    return instruments;
}

Score Score::Read(const Data& data, const Instruments& instruments) {
    data.AllowOnly({"tempo", "loopBeats", "swing", "reverb", "loudness", "tracks"});
    // At a tempo of 120 a beat is half a second. With no tempo it is one second, so steps and
    // starts are then in seconds.
    const float beat = data.Has("tempo") ? 60 / data["tempo"].AsFloat(1, 1000) : 1;
    Score score{.isLoop = data.Has("loopBeats"),
                .reverb = data.Get("reverb", 0.0f),
                .loudness = data["loudness"].AsFloat(-60, -6)};
    if (score.isLoop) score.seconds = data["loopBeats"].AsFloat(0.1f, 1000) * beat;
    for (const Data& track : data["tracks"].Items())
        ReadTrack(track, instruments, beat, data.Get("swing", 0.0f), score);
    data["tracks"].Expect(!score.notes.empty(), "at least one note");
    if (score.isLoop) return score;

    for (const Note& note : score.notes) {
        // The release sounds after the note's length: a start of 1, a length of 0.5 and a release
        // of 0.2 end at 1.7 s, and reverb makes that 2.4 s.
        score.seconds = std::max(score.seconds, note.start + note.length + note.instrument->release);
    }
    if (score.reverb > 0) score.seconds += kReverbTail;
    return score;
}

const std::map<std::string, Score>& Score::All() {
    // A static local is initialised once, even if several threads get here together. AudioDevice
    // keys its clips by the address of a score, so the map must not change afterwards.
    static const auto kScores = [] {
        const Instruments instruments = ReadInstruments(Assets::Load("sounds/instruments.json"));
        std::map<std::string, Score> scores;
        for (const Data& file : Assets::LoadFolder("sounds/clips")) {
            for (const auto& [name, clip] : file.Members()) {
                clip.Expect(scores.emplace(name, Read(clip, instruments)).second, "a name that no other clip has");
            }
        }
        return scores;
    }();
    return kScores;
}

const Score* Score::Find(Name clip) {
    const auto found = All().find(clip.Text());
    if (found != All().end()) return &found->second;
    if (clip) UnknownAssets::Report("sound", clip);
    return nullptr;
}

}  // namespace wardsim
