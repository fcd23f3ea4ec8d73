/*
 * Turns a data record into emitter settings, keeping defaults for what is absent, and works out a
 * particle's tint at a point of its life.
 */
#include "interface/effects/UIParticleSettings.h"

#include <functional>

namespace wardsim {
namespace {

// A missing key leaves the pair as it was. std::invoke lets the reader be either a free function
// or a member of Data.
template <class T, class Reader>
void ReadPair(const Data& data, std::string_view key, UIParticleSettings::Pair<T>& pair, Reader read) {
    if (data.Has(key)) pair = {std::invoke(read, data[key][0]), std::invoke(read, data[key][1])};
}

float AsNumber(const Data& data) { return data.AsFloat(); }

}  // namespace

UIParticleSettings UIParticleSettings::Read(const Data& data) {
    // Every key read below is listed here, so a new setting has to be added in both places.
    data.AllowOnly({"sprite", "playOnAwake", "startDelay", "size", "color", "gravity", "circle", "rect", "spherize",
                    "lifetime", "perSecond", "bursts", "angle", "speed", "velocity", "scaleCurve", "spin", "gradient"});

    UIParticleSettings s;
    s.sprite = data["sprite"].AsName();
    s.playOnAwake = data.Get("playOnAwake", true);
    s.startDelay = data.Get("startDelay", 0.0f);
    s.gravityModifier = data.Get("gravity", 0.0f);
    if (data.Has("circle")) s.shape = Shape::Circle;
    // Tested last, so a rect wins when both shapes are given.
    if (data.Has("rect")) s.shape = Shape::Rect;
    s.circleRadius = data.Get("circle", 0.0f);
    s.rectSize = data.Get("rect", Vec2(0));
    s.spherizeDirection = data.Get("spherize", 0.0f);
    s.emissionPerSecond = data.Get("perSecond", 0);
    // The mere presence of "velocity" makes UIParticle draw its velocity from that pair and ignore
    // angle, speed and the launch direction.
    s.speed3d = data.Has("velocity");
    ReadPair(data, "size", s.startSize, AsNumber);
    ReadPair(data, "color", s.startDuoColor, &Data::AsColor);
    ReadPair(data, "lifetime", s.lifetime, AsNumber);
    ReadPair(data, "angle", s.angle, AsNumber);
    ReadPair(data, "speed", s.speed, AsNumber);
    ReadPair(data, "velocity", s.speed3dValues, &Data::AsVec2);
    ReadPair(data, "spin", s.angularSpeed, AsNumber);

    for (const Data& burst : data.ItemsOf("bursts")) {
        s.bursts.push_back(
            {burst["count"].AsInt(0), burst.Get("loops", 1), burst.Get("interval", 0.0f), burst.Get("delay", 0.0f)});
    }
    // Keys are kept in the order given, and TintAt's binary search needs them in ascending time.
    for (const Data& key : data.ItemsOf("gradient"))
        s.colorOverLifetimeGradient.push_back({key[0].AsFloat(0, 1), key[1].AsColor()});
    std::vector<Curve::Key> keys;
    for (const Data& key : data.ItemsOf("scaleCurve")) keys.push_back({key[0].AsFloat(0, 1), key[1].AsFloat()});
    s.scaleCurve = Curve(std::move(keys));
    return s;
}

Color UIParticleSettings::TintAt(float time) const {
    const auto& keys = colorOverLifetimeGradient;
    if (keys.empty()) return kWhite;
    // Finds the first key strictly later than the time. Before the first key and after the last,
    // the nearest key's colour holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin()) return next->color;
    const GradientKey& last = *(next - 1);
    if (next == keys.end()) return last.color;
    // Between keys at 0.2 and 0.6, time 0.3 blends a quarter of the way. The next key is strictly
    // later than the last, so the divisor is never zero, even with duplicate times.
    return Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

}  // namespace wardsim
