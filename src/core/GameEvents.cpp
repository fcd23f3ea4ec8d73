/*
 * Holds the run's one GameEvents, which Happened() hands out by reference.
 */
#include "core/GameEvents.h"

#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

PerRun<GameEvents> events;

}  // namespace

GameEvents& Happened() { return *events; }

}  // namespace wardsim
