/*
 * Keeps started sequences in reusable slots and resumes them when their waits are due. Start runs
 * a sequence at once up to its first wait; awaiting a Wait notes in the current run what to resume
 * and when, and the two Step functions pick up the runs that are due. Ending or stopping a run
 * only zeroes its serial, and the sweep at the end of a pass frees its frame and slot. The shared
 * state has no lock, so all of this belongs on one thread.
 */
#include "platform/time/SequenceRunner.h"

#include <algorithm>
#include <deque>
#include <memory_resource>
#include <vector>

#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"
#include "platform/time/Time.h"

namespace wardsim {
namespace {

struct Run {
    uint64_t serial = 0;  // 0 once it has ended or been stopped
    const Component* owner = nullptr;
    Sequence sequence;
    std::coroutine_handle<> root;
    std::coroutine_handle<> waiting;  // the innermost coroutine
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    double dueTime = 0;
    uint64_t waitFrame = 0;

    // How long ago the wait ended; negative while it lasts.
    double Overshoot() const {
        // While game time stands still no scaled wait ends, not even Seconds(0).
        if (waitKind == Wait::Kind::Scaled) return Time::Delta() > 0 ? Time::Now() - dueTime : -1;
        return waitKind == Wait::Kind::Unscaled ? Time::UnscaledNow() - dueTime : 0;
    }
};

struct Due {
    double overshoot;
    uint64_t serial;
    Run* run;
};

// A stopped run keeps its frame until the end of a pass: it may be the one that is executing.
struct State {
    std::pmr::unsynchronized_pool_resource frames;  // first, so that it outlives them
    // A deque, because references to runs must stay valid when a running sequence starts another
    // and a slot is added.
    std::deque<Run> runs;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> order;
    std::vector<Due> due;
    Run* current = nullptr;
    uint64_t lastSerial = 0;
};

PerRun<State> state;

void Resume(Run& run) {
    // A sequence may start another while it runs, so the outer run has to become current again
    // afterwards.
    Run* outer = std::exchange(state->current, &run);
    run.waiting.resume();
    state->current = outer;
    if (!run.root.done()) return;
    run.serial = 0;
    // Rethrows, inside Guarded, an exception that ended the sequence.
    Guarded([&] { run.sequence.await_resume(); });
}

template <class Test>
void ResumeDue(Test isInPass) {
    State& s = *state;
    // The due runs are collected first, because resuming one may call Start, which adds to the
    // order. What is started during the pass is not resumed again in it.
    for (const uint32_t index : s.order) {
        Run& run = s.runs[index];
        if (run.serial == 0 || !isInPass(run)) continue;
        const double overshoot = run.Overshoot();
        if (overshoot >= -Time::kTolerance) s.due.push_back({overshoot, run.serial, &run});
    }
    // The longest overdue goes first: a wait that ended 0.03 s ago comes before one that ended
    // 0.01 s ago. Ties go by the order of starting.
    std::ranges::sort(s.due, {}, [](const Due& due) { return std::pair(-due.overshoot, due.serial); });
    for (const Due& due : s.due) {
        // An earlier run in this pass may have stopped this one. Its slot is not reused before the
        // sweep below, so the pointer still means the same run.
        if (due.run->serial != 0) Resume(*due.run);
    }
    s.due.clear();

    std::erase_if(s.order, [&](uint32_t index) {
        if (s.runs[index].serial != 0) return false;
        s.runs[index] = {};
        s.freeSlots.push_back(index);
        return true;
    });
}

}  // namespace

void* Sequence::promise_type::operator new(size_t size) { return state->frames.allocate(size); }
void Sequence::promise_type::operator delete(void* frame, size_t size) { state->frames.deallocate(frame, size); }

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    // There is a current run only inside Resume, so a Wait can be awaited only by a sequence that
    // was started, directly or through another.
    Run& run = *state->current;
    run.waiting = waiting;
    run.waitKind = kind;
    run.waitFrame = Time::Frame();
    run.dueTime = (kind == Kind::Unscaled ? Time::UnscaledNow() : Time::Now()) + seconds;
}

SequenceHandle SequenceRunner::Start(const Component& owner, Sequence sequence) {
    if (state->freeSlots.empty()) {
        state->freeSlots.push_back(static_cast<uint32_t>(state->runs.size()));
        state->runs.emplace_back();
    }
    // Serials are not reused, so an old handle does not match a later run in the same slot.
    const SequenceHandle handle(state->freeSlots.back(), ++state->lastSerial);
    state->freeSlots.pop_back();
    state->order.push_back(handle.index);

    Run& run = state->runs[handle.index];
    run.serial = handle.serial;
    run.owner = &owner;
    run.root = run.waiting = sequence.coroutine;
    run.sequence = std::move(sequence);
    // The sequence may end in this call, and the handle returned is then no longer running.
    Resume(run);
    return handle;
}

void SequenceRunner::StopAllOf(const Component& owner) {
    for (const uint32_t index : state->order) {
        if (state->runs[index].owner == &owner) state->runs[index].serial = 0;
    }
}

void SequenceRunner::Step() {
    ResumeDue([frame = Time::Frame()](const Run& run) {
        // A wait begun earlier in this frame is passed over until the next one.
        return run.waitKind != Wait::Kind::EndOfFrame && run.waitFrame != frame;
    });
}

void SequenceRunner::StepEndOfFrame() {
    ResumeDue([](const Run& run) { return run.waitKind == Wait::Kind::EndOfFrame; });
}

bool SequenceHandle::IsRunning() const {
    // A default handle has serial 0, which would otherwise match an ended run.
    return serial != 0 && index < state->runs.size() && state->runs[index].serial == serial;
}

void SequenceHandle::Stop() const {
    if (IsRunning()) state->runs[index].serial = 0;
}

}  // namespace wardsim
