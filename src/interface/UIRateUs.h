#pragma once

#include <vector>

#include "core/UIPage.h"

namespace wardsim {

class Image;
class RectTransform;

// Asks for one to five stars. Four or five lead to the store and are remembered; fewer get thanks, and the question
// may come again.
class UIRateUs final : public UIPage {
public:
    Ref<Image> fadeImage;
    Ref<RectTransform> panel;
    std::vector<Ref<Object>> starTransforms;  // each inside its own button
    Ref<Object> starPanel;
    Ref<Object> thankYouPanel;
    Ref<Object> rateBtn;

    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void AddStar(int starNo);
    void TurnOffStars() { AddStar(0); }
    void RateButton();
    void CloseButton();
    void BigCloseButton() { CloseButton(); }

private:
    int rated = 0;
    Tween slide;
    Tween closeTimer;
};

}  // namespace wardsim
