/*
 * Holds the run's clock, which moves only in Advance, so everything between two calls sees the
 * same time. A new scale shows in Delta only after the next Advance.
 */
#include "platform/time/Time.h"

#include <algorithm>

#include "platform/base/PerRun.h"

namespace wardsim::Time {
namespace {

struct Clock {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    uint64_t frame = 0;
};

PerRun<Clock> clock;

}  // namespace

double Now() { return clock->now; }
double UnscaledNow() { return clock->unscaledNow; }
float Delta() { return clock->delta; }
float UnscaledDelta() { return clock->unscaledDelta; }
uint64_t Frame() { return clock->frame; }
float Scale() { return clock->scale; }
void SetScale(float scale) { clock->scale = scale; }

void Advance(float frameTime) {
    // A frame of 0.5 s counts as 0.1 s, or 0.05 s of game time at scale 0.5.
    clock->unscaledDelta = std::clamp(frameTime, 0.0f, kMaxFrameTime);
    clock->delta = clock->unscaledDelta * clock->scale;
    clock->unscaledNow += clock->unscaledDelta;
    clock->now += clock->delta;
    clock->frame++;
}

}  // namespace wardsim::Time
