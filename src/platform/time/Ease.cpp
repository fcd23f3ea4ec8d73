/*
 * Shapes progress between 0 and 1, and evaluates smooth curves through keys. Only the In curve of
 * a family has a formula; Evaluate gets the other directions by reflecting it. Family and
 * direction are computed from the numeric order of Ease, so reordering its values breaks them.
 */
#include "platform/time/Ease.h"

#include "platform/base/Math.h"

namespace wardsim {
namespace {

enum Direction { kIn, kOut, kInOut };
constexpr int kDirections = 3;

// Four pieces of one parabola, each meeting the next at height 1. At t = 1 / 2.75 the first gives
// 1, and the second gives 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f;
    const auto arc = [t](float centre, float top) { return kSteepness * (t - centre) * (t - centre) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

// The other directions of a family are this curve turned over.
float EaseIn(Ease family, float t) {
    switch (family) {
        case Ease::QuadIn: return t * t;
        case Ease::CubicIn: return t * t * t;
        case Ease::QuartIn: return t * t * t * t;
        case Ease::QuintIn: return t * t * t * t * t;
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
        // At t = 0 this would be about 0.001, not 0, so Evaluate returns the end points before it
        // gets here.
        case Ease::ExpoIn: return std::exp2(10 * t - 10);
        case Ease::ElasticIn: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
        case Ease::BackIn: return t * t * (2.70158f * t - 1.70158f);
        default: return 1 - BounceOut(1 - t);
    }
}

// CubicOut is 5, and (5 - 1) % 3 gives kOut, with CubicIn, 4, as its family. QuadInOut stands
// outside the groups of three and would come out as kIn. Linear must be handled before this call.
int DirectionOf(Ease ease) { return ease == Ease::QuadInOut ? kInOut : (static_cast<int>(ease) - 1) % kDirections; }

Ease FamilyOf(Ease ease) {
    return ease == Ease::QuadInOut ? Ease::QuadIn : static_cast<Ease>(static_cast<int>(ease) - DirectionOf(ease));
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    if (ease == Ease::QuadOutIn) return 0.5f + 2 * (t - 0.5f) * std::abs(t - 0.5f);
    const Ease family = FamilyOf(ease);
    switch (DirectionOf(ease)) {
        case kIn: return EaseIn(family, t);
        case kOut: return 1 - EaseIn(family, 1 - t);
        // Each half is the In curve at half size. CubicInOut gives 0.0625 at t = 0.25 and 0.9375
        // at t = 0.75.
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

Ease Mirrored(Ease ease) {
    // QuadOutIn has the third place in its group, so it counts as kInOut here and is returned
    // unchanged.
    if (ease == Ease::Linear || DirectionOf(ease) == kInOut) return ease;
    return static_cast<Ease>(static_cast<int>(ease) + (DirectionOf(ease) == kIn ? 1 : -1));
}

// A cubic through the keys whose slope at each follows its neighbours.
float Curve::Evaluate(float time) const {
    if (keys.empty()) return 1;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The keys must be in ascending order of time. The checks above leave a key on either side, so
    // next - 1 is valid and the span is above zero.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    const auto slope = [this](size_t i) {
        const Key& before = keys[i > 0 ? i - 1 : i];
        const Key& after = keys[std::min(i + 1, keys.size() - 1)];
        // A flat slope at a peak or a dip keeps the curve from overshooting that key. An end key
        // takes the slope to its only neighbour.
        const bool isTurningPoint = (keys[i].value - before.value) * (after.value - keys[i].value) <= 0;
        const bool isEnd = i == 0 || i + 1 == keys.size();
        return isTurningPoint && !isEnd ? 0 : (after.value - before.value) / (after.time - before.time);
    };
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    return Lerp(a.value, b.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (slope(next - 1) * (1 - t) - slope(next) * t);
}

}  // namespace wardsim
