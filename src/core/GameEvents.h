// What the hospital says has happened, in its own words. The rules raise these and never call the screen, the
// tutorial, sound, haptics or analytics themselves; those listen. A listener is called in the order it was added, on
// the frame of the raise, so a handler that does what a rule used to do directly keeps its timing.
//
// Add an event here, with a line on when it is raised and what it carries, and list it in docs/architecture.md.
#pragma once

#include "platform/scene/Event.h"

namespace wardsim {

class GameEvents {
public:
    // --- Work done and places opened: the tutorial, effects and analytics listen -------------------------------------

    // --- What the screen should show: the main page and its pop-ups listen
    // --------------------------------------------

    // --- Saving
    // ---------------------------------------------------------------------------------------------------------
};

// The one set of events of this run.
GameEvents& Happened();

}  // namespace wardsim
