/*
 * Declares the patient and VIP templates, the database that holds them and the list of treatments
 * from which their looks are made.
 */
#pragma once

#include "core/Item.h"
#include "platform/scene/Template.h"

namespace wardsim {

struct AnimalsDatabase;

// Those that a patient has a look for.
inline constexpr Item::Type kTreatments[] = {Item::Type::Shock,   Item::Type::Vacc,       Item::Type::EyeTest,
                                             Item::Type::MRI,     Item::Type::Dental,     Item::Type::Xray,
                                             Item::Type::Asthma,  Item::Type::Orthopedic, Item::Type::BloodBank,
                                             Item::Type::Plastic, Item::Type::EyeHealing, Item::Type::HairTransplant};

Template PatientTemplate();
Template VipTemplate();
AnimalsDatabase BuildAnimalsDatabase();

}  // namespace wardsim
