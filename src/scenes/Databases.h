// The controllers' databases, from assets/registries.json and assets/upgrades.json.
#pragma once

#include <memory>
#include <vector>

#include "core/BaseUpgrade.h"
#include "core/Currency.h"
#include "core/Item.h"
#include "core/ParticlesController.h"

namespace wardsim {

std::vector<Currency> LoadCurrencies();
std::vector<Item> LoadItems();
std::vector<Particle> LoadParticles();
std::vector<std::unique_ptr<BaseUpgrade>> LoadUpgrades();

}  // namespace wardsim
