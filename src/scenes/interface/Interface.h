#pragma once

namespace wardsim {

class Object;
class UIController;

// Adds the screen canvas under `parent`, with its page controller and every page and pop-up.
UIController& BuildInterface(Object& parent);

}  // namespace wardsim
