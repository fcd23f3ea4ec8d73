/*
 * Switches a page's canvas together with its displayed flag, on components that CacheComponents
 * must have fetched first.
 */
#include "core/UIPage.h"

#include "core/UIController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace wardsim {

void UIPage::CacheComponents() {
    canvas = GetObject().Get<Canvas>();
    graphicRaycaster = GetObject().Get<GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    canvas->SetEnabled(true);
}

void UIPage::DisableCanvas() {
    // The qualified name bypasses overrides, so an ordinary close does not run a page's own
    // Unload.
    UIPage::Unload();
    UIController::SetGameUIInputState(true);
}

void UIPage::Unload() {
    isPageDisplayed = false;
    canvas->SetEnabled(false);
}

void UIPage::HidePage() { UIController::HidePage(typeid(*this)); }

}  // namespace wardsim
