#pragma once

#include <initializer_list>
#include <vector>

namespace wardsim {

// After Linear, each family comes as In, Out and InOut. Only Quad has an OutIn too, and its InOut comes last.
enum class Ease {
    // clang-format off
    Linear,
    QuadIn, QuadOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    CircIn, CircOut, CircInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    QuadInOut,
    // clang-format on
};

float Evaluate(Ease ease, float t);
Ease Mirrored(Ease ease);  // swaps In and Out

// A smooth curve through keys, level before the first and after the last. With no keys it is 1 everywhere.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace wardsim
