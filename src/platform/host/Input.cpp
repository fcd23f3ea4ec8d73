/*
 * Keeps two batches: senders fill one while the frame reads the other, and BeginFrame trades them,
 * so input sent during a frame waits for the next.
 */
#include "platform/host/Input.h"

#include <utility>
#include <vector>

#include "platform/base/PerRun.h"

namespace wardsim::Input {
namespace {

struct Batch {
    std::vector<PointerEvent> events;
    bool back = false;
};

PerRun<Batch> next;
PerRun<Batch> current;

}  // namespace

void Send(const PointerEvent& event) { next->events.push_back(event); }
void SendBackKey() { next->back = true; }

// The view holds only until BeginFrame or Swallow changes the batch.
std::span<const PointerEvent> Events() { return current->events; }
bool WasBackPressed() { return current->back; }

const PointerEvent* FindEvent(PointerEvent::Phase phase) {
    const auto found = std::ranges::find(current->events, phase, &PointerEvent::phase);
    return found != current->events.end() ? &*found : nullptr;
}

void BeginFrame() {
    // The batch just read becomes the one to fill, so without this its old events would be
    // delivered again.
    Swallow();
    std::swap(*current, *next);
}

void SwallowBackKey() { current->back = false; }

void Swallow() {
    current->events.clear();
    current->back = false;
}

}  // namespace wardsim::Input
