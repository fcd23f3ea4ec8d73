// Remembers that the player has rated the game, and opens its store listing.
#pragma once

#include <string>

namespace wardsim::RateUsController {

bool IsRated();
void Rate();
void RemoveRate();

std::string StoreUrl();
void OpenStore();

}  // namespace wardsim::RateUsController
