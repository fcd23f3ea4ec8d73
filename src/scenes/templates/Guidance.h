// What leads the player: the marker over a target, the arrow at the player's feet and the path line.
#pragma once

#include "platform/scene/Template.h"

namespace wardsim {

class Pathtracker;

Template MarkerArrowTemplate();  // for TutorialController::tutorialArrow
Template GuideArrowTemplate();   // for NavigationController::arrow

// Gives the player its path line, hidden.
Pathtracker& AddPathLine(Object& player);

}  // namespace wardsim
