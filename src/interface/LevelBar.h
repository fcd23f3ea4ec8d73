#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class MoveAndResetStar;
class Slider;
class Text;

// The hospital's level and its stars so far, at the top of the main page.
class LevelBar final : public Component {
public:
    struct Progress {
        int requiredStars;
        int currentStars;
        int currentLevel;
    };

    Ref<Slider> levelUpSlider;
    Ref<Text> starsText;
    Ref<Text> currentLevelText;
    Ref<MoveAndResetStar> moveAndResetStar;
    float slidingDuration = 0.5f;

    void Show(Progress progress);
    void SlideTo(Progress progress);  // a second later, when a burst of stars would have arrived

private:
    void SetLabels(Progress progress);
};

}  // namespace wardsim
