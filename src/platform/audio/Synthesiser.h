// Turns a score into samples: sine partials and filtered noise, in a small room, brought to the score's loudness.
// Whatever rings on past the end of a loop is heard at its start, so a loop has no seam. Safe on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/Score.h"

namespace wardsim::Synthesiser {

inline constexpr int kSampleRate = 32000;  // in mono, like a phone's speaker: a minute takes under 4 MB

std::vector<int16_t> Render(const Score& score);

// A loop made as it is heard, a little at a time, in place of being kept whole: only what is sounding is held, which
// for a minute of music is a few kilobytes in place of megabytes. From its second time round, which is where it
// starts, it is the whole loop's sound.
class Performance {
public:
    // A loop each of whose notes is shorter than it.
    static bool Suits(const Score& score);

    // Takes as long as making the whole loop: its level is that of the whole. The score must outlive it.
    explicit Performance(const Score& score);
    Performance(const Performance& other);
    Performance& operator=(const Performance&) = delete;
    ~Performance();

    void Fill(std::span<int16_t> samples);  // what comes next, round and round

private:
    struct State;
    std::unique_ptr<State> state;
};
bool WriteWav(const std::string& path, std::span<const int16_t> samples);

}  // namespace wardsim::Synthesiser
