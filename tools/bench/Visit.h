// A visit to the finished hospital: the real game, with its sound on, played by the autoplayer.
#pragma once

#include <vector>

#include "autoplay/Playthrough.h"
#include "platform/base/Math.h"

namespace wardsim::bench {

class Visit {
public:
    explicit Visit(autoplay::Options options);

    // Called in place of App::Frame when set, and given the frame to run.
    Function<void(const Action& frame)> aroundFrame;

    void Step() { playthrough.Step(); }
    void Play(double seconds);
    bool IsPlayable() const;
    void LoadAndFill();  // throws unless the hospital is a finished one

    const autoplay::Hospital& GetHospital() const { return *playthrough.GetHospital(); }
    const autoplay::Report& GetReport() const { return playthrough.GetReport(); }

    // A grid of the places that the player can get to.
    static std::vector<Vec3> Places(float spacing);

    // Runs `draw` with the player and the camera at a place. The rules never know that they were away.
    static void LookAt(Vec3 place, const Action& draw);

private:
    autoplay::Options Hooked(autoplay::Options options);

    int fps;
    autoplay::Playthrough playthrough;
};

}  // namespace wardsim::bench
