// Hands each touch to the topmost widget under it. It needs no window.
#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace wardsim {

class Button;
class Object;
class PointerHandler;

namespace PointerRouter {

void Step();        // the App's, after Input::BeginFrame
void ReleaseAll();  // ends every touch without a click, as when the window loses focus

PointerHandler* HandlerAt(Vec2 pixels);  // who would get a touch there
bool IsShown(const Object& widget);      // active, on enabled canvases, and neither faded nor scaled to nothing

// Where to tap a button that is shown, interactable and on screen with nothing over its centre.
std::optional<Vec2> TapPoint(const Button& button);

}  // namespace PointerRouter
}  // namespace wardsim
