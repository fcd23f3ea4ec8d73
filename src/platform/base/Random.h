#pragma once

#include <cstdint>
#include <iterator>

#include "platform/base/Math.h"

namespace wardsim {

// A small seeded generator that gives the same numbers on every architecture.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    // The run's two streams. Whatever only changes looks or sound draws from Cosmetic, so that a run goes the same
    // way with and without a window.
    static Random& Rules();
    static Random& Cosmetic();

    uint32_t Next();
    float Value();                      // in [0, 1]
    float Range(float min, float max);  // in [min, max]
    int Between(int min, int max);      // both included
    int Index(size_t count) { return Between(0, static_cast<int>(count) - 1); }
    Vec2 InsideUnitCircle();

    // The range must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Index(std::size(items))];
    }

    // One of the items that pass the test, all equally likely, or null.
    template <class Items, class Test>
    auto* PickWhere(Items& items, Test test) {
        int count = 0;
        for (auto& item : items) count += test(item) ? 1 : 0;
        int skip = count > 0 ? Index(count) : -1;
        for (auto& item : items) {
            if (test(item) && skip-- == 0) return &item;
        }
        return static_cast<decltype(&*std::begin(items))>(nullptr);
    }

private:
    uint64_t state;
};

}  // namespace wardsim
