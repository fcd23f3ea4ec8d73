/*
 * Imitates a service of audio ads without a clock. A test puts a format into `available`, Show
 * moves it to `playing` if it has a placement, and it plays until Remove.
 */
#pragma once

#include <set>
#include <vector>

#include "platform/sdk/AudioAdSdk.h"
#include "platform/time/MainThreadQueue.h"

namespace wardsim {

// The stand-in for audio ads. It starts, and plays only what a test hands it.
class LocalAudioAds : public AudioAdSdk {
public:
    bool starts = true;
    std::set<Format> available;
    std::vector<Placement> placements;

    void SetDebugLog(bool /*enabled*/) override {}
    void SetPaused(bool /*paused*/) override {}
    bool IsInitialised() const override { return initialised; }
    void Initialise(std::string_view /*applicationKey*/, Function<void(bool)> done) override {
        // `starts` is read when the queue runs, not at the call. The task holds `this`, so the
        // object must live until then.
        MainThreadQueue::Shared().Post([this, done = std::move(done)] {
            initialised = starts;
            done(initialised);
        });
    }

    void CreatePlacement(const Placement& placement) override { placements.push_back(placement); }
    void Show(Format format) override {
        const bool isPlaced = std::ranges::count(placements, format, &Placement::format) > 0;
        // The placement is tested first, so a Show without one does not use up the ad. Each entry
        // in `available` is good for one Show.
        if (isPlaced && available.erase(format) > 0) playing.insert(format);
    }
    bool IsPlaying(Format format) const override { return playing.contains(format); }
    void Remove(Format format) override { playing.erase(format); }

private:
    bool initialised = false;
    std::set<Format> playing;
};

}  // namespace wardsim
