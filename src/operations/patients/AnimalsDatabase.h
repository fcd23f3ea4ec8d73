#pragma once

#include <vector>

#include "core/Currency.h"
#include "platform/scene/Pool.h"

namespace wardsim {

// A pet that a patient might bring. Each has a pool, but no patient takes from it.
struct Animal {
    enum class Type { Cat01, Cat02, Cat03, Cat04, Cat05 };

    Type animalType = Type::Cat01;
    Template model;
    float carryingHeight = 0;
    Currency::Type rewardType = Currency::Type::Money;
    int rewardAmount = 0;
    Pool pool;
};

// What the level controller fills its patient pools from.
struct AnimalsDatabase {
    std::vector<Animal> animals;
    std::vector<Template> visitorPrefabs;
    std::vector<Template> vipPrefabs;

    const Animal* GetAnimal(Animal::Type type) const {
        const auto found = std::ranges::find(animals, type, &Animal::animalType);
        return found != animals.end() ? &*found : nullptr;
    }

    void Initialise() {
        for (Animal& animal : animals) animal.pool = Pool({.source = animal.model});
    }
};

}  // namespace wardsim
