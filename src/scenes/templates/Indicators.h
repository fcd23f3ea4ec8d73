// The small signs that float over the world, and the interface's own effects.
#pragma once

#include "core/CurrencyCloud.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace wardsim {

class UIParticleSystem;
class WaitingIcon;
class WaitingIndicatorBehaviour;

// A station's fill bar, as an inactive child. The template is the same bar, for pools.
WaitingIndicatorBehaviour& AddFillBar(Object& parent, Vec3 localPosition);
Template FillBarTemplate();

// A patient's request and impatience icons, both hidden. `height` is that of the bubbles' tails.
WaitingIcon& AddWaitingIcon(Object& patient, float height = 6.6f);

// A speech bubble with an icon, such as a desk's "no gowns" or a chair's treatment. The object is active and at scale
// 1, with the tail at its origin. FindInChildren<Image> gives the bubble; FindDescendant("Icon") its icon.
Object& AddRequestBubble(Object& parent, Vec3 localPosition, Name icon);

Template OrderBubbleTemplate();  // with an ItemIndicatorBehaviour

// One for each style of the FloatingTextController.
Template DefaultFloatingTextTemplate();
Template MaxFloatingTextTemplate();
Template MoneyFloatingTextTemplate();

// Twinkling stars about the centre of a widget, for as long as it is shown.
UIParticleSystem& AddSparkles(Object& widget, float radius);

// Gives the cloud its "Money" case, and its amount text under `canvas`.
void BuildCurrencyCloud(CurrencyCloud& cloud, Object& canvas);

}  // namespace wardsim
