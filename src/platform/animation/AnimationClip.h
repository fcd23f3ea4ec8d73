// A clip moves named parts away from their rest pose. Time is counted in lengths of the clip, so 0.5 is halfway.
#pragma once

#include <array>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Name.h"

namespace wardsim {

class Data;

// Passes smoothly through its keys and never overshoots one, so a held pose stays still.
class KeyCurve {
public:
    KeyCurve() = default;
    explicit KeyCurve(Vec3 constant) : keys{{0, constant, {}}} {}
    KeyCurve(const Data& data, bool loops, bool linear);

    explicit operator bool() const { return !keys.empty(); }
    Vec3 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value;
        Vec3 slope;
    };

    void FindSlopes(bool loops);

    std::vector<Key> keys;
    bool linear = false;
};

struct AnimationClip {
    enum Channel { Turn, Move, Scale, Show, kChannelCount };

    struct Track {
        Name bone;
        std::array<KeyCurve, kChannelCount> curves;  // an empty one leaves its channel alone
    };
    struct Cue {
        Name name;
        float time = 0;
    };

    // Reads over what the clip already holds, so that one clip can build on another.
    void Read(const Data& data);

    float length = 1;  // seconds
    bool loops = true;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

}  // namespace wardsim
