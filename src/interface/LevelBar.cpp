/*
 * Displays level progress, either at once through Show or as a delayed slide through SlideTo.
 */
#include "interface/LevelBar.h"

#include <fmt/core.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {

constexpr float kSlideDelay = 1;

}  // namespace

void LevelBar::Show(Progress progress) {
    SetLabels(progress);
    levelUpSlider->SetValue(static_cast<float>(progress.currentStars));
}

void LevelBar::SlideTo(Progress progress) {
    // The labels wait together with the bar, so the text doesn't run ahead of it.
    After(kSlideDelay, [this, progress] {
        SetLabels(progress);
        TweenService::SliderValue(*levelUpSlider, static_cast<float>(progress.currentStars), slidingDuration,
                                  /*wholeNumbers=*/true);
    });
}

// Both callers run this before moving the slider, so the new value is measured against the new
// maximum.
void LevelBar::SetLabels(Progress progress) {
    levelUpSlider->SetMaxValue(static_cast<float>(progress.requiredStars));
    starsText->SetText(fmt::format("{}/{}", progress.currentStars, progress.requiredStars));
    currentLevelText->SetText(std::to_string(progress.currentLevel));
}

}  // namespace wardsim
