#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Canvas;
class GraphicRaycaster;

// A page of the interface; its object also holds a Canvas and a GraphicRaycaster. A page animates itself, and reports
// the end to UIController::OnPageOpened or OnPageClosed.
class UIPage : public Component {
public:
    virtual void Initialise() = 0;
    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    virtual void Unload();

    void HidePage();

    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetPageDisplayed(bool displayed) { isPageDisplayed = displayed; }
    Canvas& GetCanvas() const { return *canvas; }
    GraphicRaycaster& GetGraphicRaycaster() const { return *graphicRaycaster; }

private:
    friend class UIController;
    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

    bool isPageDisplayed = false;
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;
};

}  // namespace wardsim
