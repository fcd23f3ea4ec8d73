// Resumes timed sequences when their waits are over. Games use Component::Start.
#pragma once

#include "platform/time/Sequence.h"

namespace wardsim {

class Component;

class SequenceRunner {
public:
    static SequenceHandle Start(const Component& owner, Sequence sequence);
    static void StopAllOf(const Component& owner);

    static void Step();
    static void StepEndOfFrame();
};

}  // namespace wardsim
