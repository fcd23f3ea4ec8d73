#pragma once

#include "platform/scene/Template.h"

namespace wardsim {

struct AnimalsDatabase;

Template PatientTemplate();
Template VipTemplate();
AnimalsDatabase BuildAnimalsDatabase();

}  // namespace wardsim
