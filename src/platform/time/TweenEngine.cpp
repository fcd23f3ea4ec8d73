/*
 * Keeps running tweens in reusable slots and moves them on whenever Step is called for their pass.
 * Add fills a slot and hands out a handle of slot index and serial, through which the Tween
 * methods find the slot and change its settings in place. Step first writes the values with
 * Advance, then lets Complete end or loop what fell due, and last frees the ended slots of that
 * pass. Callbacks may add, change or kill tweens in between, so a slot must not move or be reused
 * before that last part.
 */
#include "platform/time/TweenEngine.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"
#include "platform/time/Time.h"

namespace wardsim {
namespace {

struct Track {
    uint64_t serial = 0;  // 0 once it has ended
    uint64_t firstFrame = 0;
    Lifetime owner;
    double elapsed = 0;  // negative during the delay
    float duration = 0;
    Ease ease = Ease::Linear;
    const Curve* curve = nullptr;
    Tween::Loop loop = Tween::Loop::None;
    bool unscaled = false;
    bool backwards = false;
    Function<void(float)> apply;
    Action onStart;
    Action onUpdate;
    Action onComplete;

    bool IsRunning() const { return serial != 0 && owner; }
    double Overshoot() const { return elapsed - duration; }
    // The tolerance keeps rounding in the summed frame times from costing a tween one more frame.
    bool IsDue() const { return Overshoot() >= -Time::kTolerance; }
};

// An ended track keeps its slot, and its callbacks, until its pass is over: one of them may be what ended it.
struct State {
    // A deque, because growing it at the end leaves pointers and references to its tracks valid
    // while callbacks add more.
    std::deque<Track> tracks;
    std::vector<uint32_t> freeSlots;
    std::array<std::vector<uint32_t>, 2> passes;  // oldest first
    std::vector<Track*> due;
    uint64_t lastSerial = 0;
};

PerRun<State> state;

Track* Find(uint32_t index, uint64_t serial) {
    // Ended tracks have serial 0 too, so a default handle would otherwise match one in slot 0.
    if (serial == 0 || index >= state->tracks.size()) return nullptr;
    Track& track = state->tracks[index];
    return track.serial == serial && track.owner ? &track : nullptr;
}

void Advance(Track& track) {
    // Emptied before the call, so it runs once, after the delay, and not again in later loops or
    // after Restart.
    if (track.onStart) std::exchange(track.onStart, nullptr)();
    if (track.apply) {
        // A due tween gets exactly 1, which also keeps a duration of 0 out of the division. Of a
        // duration of 2, 0.5 seconds give 0.25, or 0.75 on the way back.
        float t = track.IsDue() ? 1 : static_cast<float>(track.elapsed / track.duration);
        if (track.backwards) t = 1 - t;
        track.apply(track.curve ? track.curve->Evaluate(t) : Evaluate(track.ease, t));
    }
    track.onUpdate();
}

void Complete(Track& track) {
    if (track.loop == Tween::Loop::None) {
        // Cleared before onComplete, so the handle is already inactive there and Restart does
        // nothing.
        track.serial = 0;
    } else {
        // The overshoot counts towards the next pass: 1.05 seconds of 1 leave 0.05. After a long
        // frame, 3.5 seconds of 1 leave only 1, so at most one pass ends in each Step.
        track.elapsed = std::clamp<double>(track.Overshoot(), 0, track.duration);
        track.backwards = track.loop == Tween::Loop::PingPong && !track.backwards;
    }
    track.onComplete();
}

}  // namespace

Tween TweenEngine::Add(Pass pass, Lifetime owner, float duration, Function<void(float)> apply) {
    if (state->freeSlots.empty()) Reserve(state->tracks.size() + 1);
    const uint32_t index = state->freeSlots.back();
    state->freeSlots.pop_back();
    state->passes[static_cast<size_t>(pass)].push_back(index);

    Track& track = state->tracks[index];
    track.serial = ++state->lastSerial;
    // Step's first loop also reaches tweens that callbacks add while it runs, and this makes them
    // wait.
    track.firstFrame = Time::Frame() + 1;
    track.owner = owner;
    track.duration = duration;
    track.apply = std::move(apply);
    return {index, track.serial};
}

void TweenEngine::Reserve(size_t capacity) {
    while (state->tracks.size() < capacity) {
        state->freeSlots.push_back(static_cast<uint32_t>(state->tracks.size()));
        state->tracks.emplace_back();
    }
}

// All values are written first, oldest tween first, and then the completions run in the order they fell due.
void TweenEngine::Step(Pass pass) {
    State& s = *state;
    std::vector<uint32_t>& order = s.passes[static_cast<size_t>(pass)];
    const uint64_t frame = Time::Frame();
    const float scaledDelta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();

    // By index, since an Add from a callback may reallocate the list.
    for (size_t i = 0; i < order.size(); i++) {
        Track& track = s.tracks[order[i]];
        const float delta = track.unscaled ? unscaledDelta : scaledDelta;
        // While its time stands still a tween gets no callbacks and cannot complete, even with a
        // duration of 0.
        if (!track.IsRunning() || frame < track.firstFrame || delta == 0) continue;
        track.elapsed += delta;
        // What a step has left after the delay counts: a delay of 0.1 and a step of 0.15 start at
        // 0.05.
        if (track.elapsed < 0) continue;
        Guarded([&] { Advance(track); });
        if (track.IsDue()) s.due.push_back(&track);
    }

    // The larger overshoot fell due earlier, so 0.03 goes before 0.01. Equal ones go oldest first.
    std::ranges::sort(s.due, {}, [](const Track* track) { return std::pair(-track->Overshoot(), track->serial); });
    for (Track* track : s.due) {
        // Asked again, because an earlier completion may have killed or restarted this tween or
        // ended its owner.
        if (track->IsRunning() && track->IsDue()) Guarded([&] { Complete(*track); });
    }
    s.due.clear();

    std::erase_if(order, [&](uint32_t index) {
        if (s.tracks[index].IsRunning()) return false;
        s.tracks[index] = {};
        s.freeSlots.push_back(index);
        return true;
    });
}

Tween Tween::SetEase(Ease ease) const {
    if (Track* track = Find(index, serial)) track->ease = ease;
    return *this;
}

Tween Tween::SetCurve(const Curve& curve) const {
    // Takes precedence over the ease.
    if (Track* track = Find(index, serial)) track->curve = &curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Replaces the elapsed time, so a tween already under way loses its progress and waits anew.
    if (Track* track = Find(index, serial)) track->elapsed = -seconds;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (Track* track = Find(index, serial)) track->unscaled = unscaled;
    return *this;
}

Tween Tween::SetLoop(Loop loop) const {
    if (Track* track = Find(index, serial)) track->loop = loop;
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (Track* track = Find(index, serial)) track->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (Track* track = Find(index, serial)) track->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (Track* track = Find(index, serial)) track->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const { return Find(index, serial) != nullptr; }

void Tween::Kill() const {
    // The slot and its callbacks stay until Step clears them, as this call may come from one of
    // them.
    if (Track* track = Find(index, serial)) track->serial = 0;
}

void Tween::Restart() const { SetDelay(0); }

}  // namespace wardsim
