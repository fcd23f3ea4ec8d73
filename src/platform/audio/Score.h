// The description of a clip, as read from assets/sounds: instruments, and the notes they play. docs/sounds.md has the
// format.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Data.h"

namespace wardsim {

struct Instrument {
    // A decay is the time to fall to a third; 0 holds the level.
    struct Partial {
        float ratio = 1;
        float level = 1;
        float decay = 0;
    };

    struct Noise {
        float level = 0;
        float decay = 0;
        float centre = 1000;  // Hz at A4; it follows the note
        float resonance = 1;
    };

    std::vector<Partial> partials;
    Noise noise;
    float attack = 0;
    float release = 0;
    Vec2 bend{0};     // semitones off at the start, and the decay of that
    Vec2 vibrato{0};  // Hz, semitones
    Vec2 tremolo{0};  // Hz, depth
};

struct Note {
    std::shared_ptr<const Instrument> instrument;
    float start = 0;  // seconds
    float length = 0;
    float frequency = 0;
    float level = 0;
};

struct Score {
    using Instruments = std::map<std::string, std::shared_ptr<const Instrument>>;

    static Instruments ReadInstruments(const Data& data);
    static Score Read(const Data& data, const Instruments& instruments);

    // Every clip of assets/sounds, read on first use.
    static const std::map<std::string, Score>& All();
    static const Score* Find(Name clip);  // reports an unknown one

    std::vector<Note> notes;
    float seconds = 0;
    bool isLoop = false;
    float reverb = 0;
    float loudness = 0;  // dB RMS: of the whole of a loop, or the loudest moment of any other clip
};

}  // namespace wardsim
