// The hired staff, and the figures that only stand in for staff in the level.
#pragma once

#include "core/Item.h"
#include "platform/render/ModelData.h"
#include "platform/scene/Template.h"

namespace wardsim {

Template NurseTemplate();  // also the receptionist and the washer: the role picks the uniform
Template ShopKeeperTemplate();

// A nurse's face and hair are one of characters.json's looks, by number, whatever her uniform. This is a picture of
// a model in that look, as a sprite.
Name NursePortrait(Name model, int look);

// The skin, hair and clothes of the secretary at a zone's desk. They follow from the zone alone, so that she looks the
// same after a restart; neighbouring desks differ in all three.
Slots SecretaryLook(int zoneId);

// Each of these fills an empty object on the floor, which faces the way the figure is to face.

// Types at a desk. The object is at the sit point.
void BuildSeatedSecretary(Object& object, const Slots& look);

// The object is at the sit point too. She waits 7 units to the sitter's left, and walks to the seat in 3 seconds when
// "Walk" is set on the animators of the object and of the child that is returned. She becomes the seated secretary,
// so she takes the same look.
Object& BuildWalkInNurse(Object& object, const Slots& look);

// Waves from where a member of that role (any treatment for a nurse) can be hired. A nurse has the look, by number,
// of the one who will come.
void BuildStandInNurse(Object& object, Item::Type role, int look = 0);

}  // namespace wardsim
