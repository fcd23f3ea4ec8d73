// The pads on the floor. Each lies flat at its object's position, which is on the floor, and reads from the camera.
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Template.h"
#include "world/IPurchaseObject.h"
#include "world/PadKind.h"

namespace wardsim {

class Image;
class InteractableZoneBehaviour;
class PurchaseAreaBehaviour;

Template PurchasePadTemplate(PadKind kind);
Template PurchaseAdTriggerTemplate();

// A pad that belongs to its scene, such as an area's. It starts hidden.
PurchaseAreaBehaviour& AddScenePad(Object& parent, Vec3 localPosition, PadKind look = PadKind::Zone);

// The ring that the player stands in to work a station.
InteractableZoneBehaviour& AddStandPad(Object& parent, Vec3 localPosition, float radius = 2.4f);

// A round pad that fills while the player stands on it, and then plays a video. `object` is a new child that holds
// the look and the trigger, so it is the one to hide.
struct VideoPad {
    Object& object;
    Image& fill;
    InteractableZoneBehaviour& standPad;
};
VideoPad AddVideoPad(Object& parent, Vec3 localPosition, const PadCaption& caption);

// The same look on a purchase pad, for the lobby's hires. It goes on `object` itself, and shows no price.
struct VideoPurchasePad {
    PurchaseAreaBehaviour& pad;
    Image& fill;
};
VideoPurchasePad BuildVideoPurchasePad(Object& object, const PadCaption& caption);

}  // namespace wardsim
