/*
 * A page without animations: it reports itself opened or closed as soon as it is asked.
 */
#pragma once

#include "core/UIController.h"

namespace wardsim {

class UIGameOver : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { UIController::OnPageOpened(*this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(*this); }
};

}  // namespace wardsim
