/*
 * Puts the screen interface together on one canvas. The main page is built first, because its
 * counters are handed to the UIController as well. The currency cloud's component must be stored
 * in the controller before BuildCurrencyCloud is given it to fill in.
 */
#include "scenes/interface/Interface.h"

#include "core/CurrencyCloud.h"
#include "core/UIController.h"
#include "core/UIGameOver.h"
#include "interface/UIGame.h"
#include "interface/UIRateUs.h"
#include "interface/UISecretaryWindow.h"
#include "interface/effects/Vibration.h"
#include "interface/indicators/WorldSpaceToOverlay.h"
#include "scenes/interface/Pages.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/Indicators.h"

namespace wardsim {

UIController& BuildInterface(Object& parent) {
    Object& canvas = parent.AddChild("Interface");
    Kit::ScreenCanvas(canvas);
    auto& controller = canvas.Add<UIController>();
    UIGame& mainPage = BuildMainPage(canvas);
    // A braced list is evaluated from left to right, so the pages join the canvas in this order.
    controller.pages = {&mainPage, BuildHrWindow(canvas), BuildRateUsPage(canvas), BuildGameOverPage(canvas)};
    controller.counters = mainPage.Counters();

    canvas.Add<Vibration>();
    canvas.Add<WorldSpaceToOverlay>().canvasRect = Kit::Box(canvas, Kit::Fill(), "Overlay");
    controller.currencyCloud = canvas.Add<CurrencyCloud>();
    BuildCurrencyCloud(*controller.currencyCloud, canvas);
    return controller;
}

}  // namespace wardsim
