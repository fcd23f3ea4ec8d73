#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Beside a canvas: its widgets take touches only while this is enabled. A canvas without one takes none.
class GraphicRaycaster final : public Component {};

}  // namespace wardsim
