/*
 * Advances a 64-bit state for each 32-bit draw, and shapes the draws into floats, integers and
 * points.
 */
#include "platform/base/Random.h"

#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

PerRun<Random> rules;
PerRun<Random> cosmetic;

}  // namespace

Random& Random::Rules() { return *rules; }
Random& Random::Cosmetic() { return *cosmetic; }

// SplitMix64: every seed is a good one, small neighbours included.
uint32_t Random::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

// 24 bits fit a float exactly, so the largest draw gives exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

// For 1 to 6 the count is 6, and a draw of 0x80000000 gives 1 + 3 = 4.
int Random::Between(int min, int max) {
    const auto count = static_cast<uint64_t>(int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<int64_t>(Next() * count >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0, 2 * kPi);
    // Without the square root the points would crowd around the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace wardsim
