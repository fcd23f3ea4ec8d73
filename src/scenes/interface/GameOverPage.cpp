/*
 * Builds the game over pop-up: a backdrop and a red window with the hospital icon and one Continue
 * button. The button is bound to UIGameOver::HidePage and then handed to OnBack, so going back and
 * pressing Continue share one way out.
 */
#include "core/UIGameOver.h"
#include "scenes/interface/Pages.h"
#include "scenes/interface/Widgets.h"

namespace wardsim {

UIGameOver& BuildGameOverPage(Object& canvas) {
    using namespace Kit;
    Object& object = canvas.AddChild("Game Over");
    Page(object, Widgets::kGameOver);
    auto& page = object.Add<UIGameOver>();
    Backdrop(object);
    Image& window = Window(object, Centred({820, 640}), "Game Over", "red");
    Icon(window, At(kTop, {0, -250}, Vec2(270)), "icon/hospital");
    Widgets::OnBack(object,
                    Widgets::Bind(FatButton(window, At(kBottom, {0, 125}, {540, 150}), "green", "Continue").button,
                                  "Game Over Continue", page, &UIGameOver::HidePage));
    return page;
}

}  // namespace wardsim
