#include "platform/audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <numeric>
#include <utility>

#include "platform/base/Random.h"

namespace wardsim::Synthesiser {
namespace {

constexpr float kRate = kSampleRate;
constexpr size_t kBlock = 32;  // pitch and envelopes are worked out once a block, and the level ramped across it
constexpr float kHighestPartial = 13000;
constexpr float kCeiling = 0.79f;  // -2 dB
constexpr float kMoment = 0.15f;   // seconds over which the ear judges a short sound

size_t Samples(float seconds) { return std::lround(seconds * kRate); }
float Decayed(float time, float decay) { return decay > 0 ? std::exp(-time / decay) : 1; }

// Two that cross keep a steady power.
float Fade(float share) { return std::sin(Clamp01(share) * kPi / 2); }

float Envelope(const Note& note, float time) {
    const Instrument& instrument = *note.instrument;
    const float tremolo = 1 - instrument.tremolo.y * (1 - std::cos(2 * kPi * instrument.tremolo.x * time)) / 2;
    return note.level * tremolo * Fade(time / instrument.attack) * Fade(1 - (time - note.length) / instrument.release);
}

float Frequency(const Note& note, float time) {
    const Instrument& instrument = *note.instrument;
    const float semitones = instrument.bend.x * Decayed(time, instrument.bend.y) +
                            instrument.vibrato.y * std::sin(2 * kPi * instrument.vibrato.x * time);
    return note.frequency * std::exp2(semitones / 12);
}

using Block = std::array<float, kBlock>;

float Ramp(float from, float to, size_t sample) {
    return from + (to - from) / kBlock * static_cast<float>(static_cast<int>(sample));
}

// Phases are points on the unit circle, and turning one is a complex product.
Vec2 Turned(Vec2 phase, Vec2 by) { return {phase.x * by.x - phase.y * by.y, phase.y * by.x + phase.x * by.y}; }

struct Oscillator {
    Vec2 phase{1, 0};
    float frequency = 0;
    float level = 0;
    float decayPerBlock = 1;
    std::array<float, kBlock> cosines{}, sines{};  // of each sample's turn from the start of a block
    Vec2 blockTurn{1, 0};

    // Most notes hold their pitch, so this is seldom done; what is left for each sample depends on no other sample.
    void Tune(float newFrequency) {
        frequency = newFrequency;
        const Vec2 step{std::cos(2 * kPi * frequency / kRate), std::sin(2 * kPi * frequency / kRate)};
        cosines[0] = 1;
        blockTurn = step;
        for (size_t known = 1; known < kBlock; known *= 2, blockTurn = Turned(blockTurn, blockTurn)) {
            for (size_t i = 0; i < known; i++) {
                cosines[known + i] = cosines[i] * blockTurn.x - sines[i] * blockTurn.y;
                sines[known + i] = sines[i] * blockTurn.x + cosines[i] * blockTurn.y;
            }
        }
    }

    void Add(Block& block, float newFrequency) {
        if (level < 1e-4f) return;
        const float from = std::exchange(level, level * decayPerBlock), to = level;
        if (newFrequency > kHighestPartial) return;
        if (newFrequency != frequency) Tune(newFrequency);
        const float cosine = phase.x, sine = phase.y;
        for (size_t i = 0; i < kBlock; i++) block[i] += (sine * cosines[i] + cosine * sines[i]) * Ramp(from, to, i);
        phase = Turned(phase, blockTurn);
    }
};

// White noise through a state-variable band-pass filter.
struct Hiss {
    float band = 0, low = 0;

    void Add(Block& block, float centre, float resonance, float level, Random& random) {
        const float gain = std::tan(kPi * std::min(centre, kHighestPartial) / kRate);
        const float scale = 1 / (1 + gain * (gain + 1 / resonance));
        level /= std::sqrt(gain * resonance);  // as loud wherever the band lies
        for (float& sample : block) {
            const float output = scale * (band + gain * (random.Range(-1, 1) - low));
            band = 2 * output - band;
            low += 2 * gain * output;
            sample += output * level;
        }
    }
};

// One note, made a block at a time, so that it can be added to a whole clip or played as it is made. Its noise has a
// stream of its own, so that it comes out the same either way.
class NoteMaker {
public:
    NoteMaker(const Note& note, uint64_t seed)
        : note(&note), envelope(Envelope(note, 0)), random(seed), blocks(BlocksOf(note)) {
        const Instrument& instrument = *note.instrument;
        oscillators.reserve(instrument.partials.size());
        for (const Instrument::Partial& partial : instrument.partials) {
            oscillators.push_back({.level = partial.level, .decayPerBlock = Decayed(kBlock / kRate, partial.decay)});
        }
    }

    // Whole blocks: what the last of them holds past the release is silence.
    static size_t BlocksOf(const Note& note) {
        return (Samples(note.length + note.instrument->release) + kBlock - 1) / kBlock;
    }
    size_t Length() const { return blocks * kBlock; }
    bool IsDone() const { return made == blocks && taken == kBlock; }

    const Block& MakeBlock() {
        const Instrument& instrument = *note->instrument;
        const Instrument::Noise& noise = instrument.noise;
        const float time = static_cast<float>(made * kBlock) / kRate, end = time + kBlock / kRate;
        const float frequency = Frequency(*note, time);
        block = {};
        for (size_t i = 0; i < oscillators.size(); i++)
            oscillators[i].Add(block, frequency * instrument.partials[i].ratio);
        if (const float level = noise.level * Decayed(time, noise.decay); level > 1e-4f) {
            hiss.Add(block, noise.centre * frequency / 440, noise.resonance, level, random);
        }
        const float from = std::exchange(envelope, Envelope(*note, end));
        for (size_t i = 0; i < kBlock; i++) block[i] *= Ramp(from, envelope, i);
        made++;
        taken = 0;
        return block;
    }

    float Sample() {
        if (taken == kBlock) MakeBlock();
        return block[taken++];
    }

private:
    const Note* note;
    std::vector<Oscillator> oscillators;
    Hiss hiss;
    float envelope;
    Random random;
    size_t blocks;
    size_t made = 0;
    size_t taken = kBlock;  // of the current block
    Block block{};
};

void AddNote(const Note& note, uint64_t seed, std::vector<float>& mix) {
    NoteMaker maker(note, seed);
    size_t position = Samples(note.start) % mix.size();
    for (size_t done = 0; done < maker.Length(); done += kBlock) {
        const Block& block = maker.MakeBlock();
        for (std::span<const float> rest = block; !rest.empty(); position %= mix.size()) {
            const size_t count = std::min(rest.size(), mix.size() - position);
            for (size_t i = 0; i < count; i++) mix[position + i] += rest[i];
            rest = rest.subspan(count);
            position += count;
        }
    }
}

// Eight damped delay lines that feed each other, behind a filter that keeps the bass dry.
class Room {
public:
    Room() {
        for (size_t i = 0; i < lines.size(); i++) lines[i].samples.resize(kLengths[i]);
    }

    float Echo(float dry) {
        bass += (dry - bass) * 0.06f;
        float sum = 0, wet = 0;
        for (Line& line : lines) {
            line.damped += (line.samples[line.position] - line.damped) * 0.55f;
            sum += line.damped;
            wet = line.damped - wet;
        }
        for (Line& line : lines) {
            // The offset keeps a dying echo out of the slow, denormal numbers.
            line.samples[line.position] = dry - bass + (line.damped - sum / 4) * kFeedback + 1e-12f;
            if (++line.position == line.samples.size()) line.position = 0;
        }
        return wet * 0.3f;
    }

private:
    static constexpr size_t kLengths[] = {601, 743, 887, 1049, 1223, 1429, 1657, 1913};
    static constexpr float kFeedback = 0.78f;

    struct Line {
        std::vector<float> samples;
        size_t position = 0;
        float damped = 0;
    };

    std::array<Line, std::size(kLengths)> lines;
    float bass = 0;
};

void AddRoom(const Score& score, std::vector<float>& mix) {
    Room room;
    if (score.isLoop) {
        for (size_t before = Samples(2); before > 0; before--)
            room.Echo(mix[mix.size() - 1 - (before - 1) % mix.size()]);
    }
    for (float& sample : mix) sample += room.Echo(sample) * score.reverb;
}

float Gain(const Score& score, float rms, float lowest, float highest) {
    return std::min(std::pow(10.0f, score.loudness / 20) / std::max(rms, 1e-6f),
                    kCeiling / std::max({-lowest, highest, 1e-6f}));
}

int16_t ToSample(float x, float gain) { return static_cast<int16_t>(x * gain * 32767); }

float LoudestRms(const std::vector<float>& mix, size_t window) {
    double energy = 0, most = 0;
    for (size_t i = 0; i < mix.size(); i++) {
        energy += mix[i] * mix[i] - (i >= window ? mix[i - window] * mix[i - window] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

}  // namespace

std::vector<int16_t> Render(const Score& score) {
    std::vector<float> mix(Samples(score.seconds) + (score.isLoop ? 0 : 2 * kBlock));
    for (size_t i = 0; i < score.notes.size(); i++) AddNote(score.notes[i], i + 1, mix);
    if (score.reverb > 0) AddRoom(score, mix);
    if (score.reverb > 0 && !score.isLoop) {
        const size_t tail = mix.size() / 4;
        for (size_t i = 0; i < tail; i++) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
    }

    const auto [lowest, highest] = std::ranges::minmax(mix);
    const float rms = LoudestRms(mix, score.isLoop ? mix.size() : Samples(kMoment));
    const float gain = Gain(score, rms, lowest, highest);
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [gain](float x) { return ToSample(x, gain); });
    return samples;
}

// The loop as a circle of samples: each note sounds from its start for its length, round past the end if it must,
// just as it is added to a whole loop.
struct Performance::State {
    explicit State(const Score& score) : score(&score), length(Samples(score.seconds)) {
        for (const Note& note : score.notes) starts.push_back(Samples(note.start) % length);
        order.resize(starts.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [this](size_t note) { return std::pair(starts[note], note); });
    }

    NoteMaker& Begin(size_t note) { return sounding.emplace_back(score->notes[note], note + 1); }

    // With what sounds there already under way.
    void StartAt(size_t at) {
        sounding.clear();
        position = at;
        for (size_t note = 0; note < starts.size(); note++) {
            const size_t into = (at + length - starts[note]) % length;
            if (into == 0 || into >= NoteMaker::BlocksOf(score->notes[note]) * kBlock) continue;
            NoteMaker& maker = Begin(note);
            for (size_t i = 0; i < into; i++) maker.Sample();
        }
        next = static_cast<size_t>(std::ranges::lower_bound(order, at, {}, [this](size_t n) { return starts[n]; }) -
                                   order.begin());
    }

    float Dry() {
        for (; next < order.size() && starts[order[next]] == position; next++) {
            if (NoteMaker::BlocksOf(score->notes[order[next]]) > 0) Begin(order[next]);
        }
        float sum = 0;
        bool ended = false;
        for (NoteMaker& maker : sounding) {
            sum += maker.Sample();
            ended = ended || maker.IsDone();
        }
        if (ended) std::erase_if(sounding, [](const NoteMaker& maker) { return maker.IsDone(); });
        if (++position == length) position = next = 0;
        return sum;
    }

    float Wet() {
        const float dry = Dry();
        return score->reverb > 0 ? dry + room.Echo(dry) * score->reverb : dry;
    }

    const Score* score;
    size_t length;
    std::vector<size_t> starts;  // of each note, into the loop
    std::vector<size_t> order;   // of the notes, by their starts
    size_t position = 0;
    size_t next = 0;  // in order
    std::vector<NoteMaker> sounding;
    Room room;
    float gain = 1;
};

bool Performance::Suits(const Score& score) {
    const size_t length = Samples(score.seconds);
    return score.isLoop && length > 0 && std::ranges::all_of(score.notes, [length](const Note& note) {
               return NoteMaker::BlocksOf(note) * kBlock < length;
           });
}

// The room hears the end of the loop before its start, and then the whole loop is made once to measure it, which
// leaves everything where the second time round begins.
Performance::Performance(const Score& score) : state(std::make_unique<State>(score)) {
    State& s = *state;
    if (score.reverb > 0) {
        const size_t before = std::min(Samples(2), s.length);
        s.StartAt(s.length - before);
        for (size_t i = 0; i < before; i++) s.room.Echo(s.Dry());
    }
    s.StartAt(0);
    double energy = 0;
    float lowest = 0, highest = 0;
    for (size_t i = 0; i < s.length; i++) {
        const float x = s.Wet();
        energy += x * x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    s.gain = Gain(score, static_cast<float>(std::sqrt(energy / static_cast<double>(s.length))), lowest, highest);
}

Performance::Performance(const Performance& other) : state(std::make_unique<State>(*other.state)) {}
Performance::~Performance() = default;

void Performance::Fill(std::span<int16_t> samples) {
    for (int16_t& sample : samples) sample = ToSample(state->Wet(), state->gain);
}

bool WriteWav(const std::string& path, std::span<const int16_t> samples) {
    std::ofstream file(path, std::ios::binary);
    const auto write = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; i++) file.put(static_cast<char>(value >> (8 * i)));
    };
    file << "RIFF";
    write(36 + samples.size_bytes(), 4);
    file << "WAVEfmt ";
    write(16, 4);  // the size of this chunk
    write(1, 2);   // PCM
    write(1, 2);   // channels
    write(kSampleRate, 4);
    write(kSampleRate * sizeof(int16_t), 4);
    write(sizeof(int16_t), 2);
    write(16, 2);  // bits
    file << "data";
    write(samples.size_bytes(), 4);
    for (const int16_t sample : samples) write(static_cast<uint16_t>(sample), 2);
    return file.flush().good();
}

}  // namespace wardsim::Synthesiser
