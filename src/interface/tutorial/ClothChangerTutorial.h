#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace wardsim {

// Watches the lobby's gown queue, and tells the level tutorial once it has stayed full for a while with no washer
// hired.
class ClothChangerTutorial final : public Component {
public:
    std::array<int, 2> queueWaitingTimeReferences{20, 60};  // seconds: the first wait, and every later one

    void ShowClothChangerTutorial();
    void RestartTimer();

private:
    void OnEnable() override;
    Sequence Watch();

    int currentQueueWaitingTime = 0;
    int elapsedTime = 0;
    int tutorialDoneCount = 0;
    SequenceHandle timer;
};

}  // namespace wardsim
