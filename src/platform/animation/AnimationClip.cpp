/*
 * Builds animation curves from data and samples them at a given time. Read merges data into a
 * clip, and for each channel given it constructs a KeyCurve, which puts its keys in rising time
 * order and works out their slopes once. At then only has to find the right pair of keys and blend
 * between them.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/base/Data.h"

namespace wardsim {

KeyCurve::KeyCurve(const Data& data, bool loops, bool linear) : linear(linear) {
    data.Expect(data.Size() > 0, "at least one key");
    // A number in first place means that the data is one vector, which makes a constant curve.
    if (data[size_t{0}].IsNumber()) {
        keys.push_back({0, data.AsVec3(), {}});
        return;
    }
    // A smooth loop finds its own way back to the first key; a linear one (a wheel) jumps there.
    const bool closes = loops && !linear;
    const std::vector<Data> items = data.Items();
    // Untimed keys are spread evenly. Four of them fall at 0, 1/3, 2/3 and 1, or in a smooth loop
    // at 0, 0.25, 0.5 and 0.75, with a copy of the first at 1. The minimum of 1 prevents division
    // by zero for a single key.
    const float spans = std::max(1.0f, static_cast<float>(items.size()) - (closes ? 0.0f : 1.0f));
    for (const Data& item : items) {
        Key key;
        // Four numbers are a time and a value; otherwise the item is a value alone.
        if (item.Size() == 4) {
            const std::vector<Data> numbers = item.Items();
            key.time = numbers[0].AsFloat(0, 1);
            key.value = {numbers[1].AsFloat(), numbers[2].AsFloat(), numbers[3].AsFloat()};
        } else {
            key.time = static_cast<float>(keys.size()) / spans;
            key.value = item.AsVec3();
        }
        item.Expect(keys.empty() ? key.time == 0 : key.time > keys.back().time, "key times that rise from 0");
        keys.push_back(key);
    }
    if (closes && keys.back().time < 1) keys.push_back({1, keys.front().value, {}});
    FindSlopes(closes);
}

void KeyCurve::FindSlopes(bool loops) {
    const size_t last = keys.size() - 1;
    if (last == 0) return;
    const auto rise = [&](size_t i) { return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time); };
    // The harmonic mean, and flat at a turning point: that is what rules out overshoot.
    const auto join = [](Vec3 in, Vec3 out) {
        // Works per axis: rises of 2 and 6 give 3, while 2 and -1 give 0.
        Vec3 slope{0};
        for (int axis = 0; axis < 3; axis++) {
            if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
        }
        return slope;
    };
    for (size_t i = 1; i < last; i++) keys[i].slope = join(rise(i - 1), rise(i));
    // Both ends of a loop share one slope, so the seam does not show. Without a loop they stay at
    // 0 and the motion eases in and out.
    if (loops) keys.front().slope = keys.back().slope = join(rise(last - 1), rise(0));
}

Vec3 KeyCurve::At(float time) const {
    // Also answers for a single key, so the search below has at least two. The curve must not be
    // empty, nor time negative.
    if (time >= keys.back().time) return keys.back().value;
    const Key* to = &keys[1];
    while (to->time < time) to++;
    const Key& from = to[-1];
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    if (linear) return Lerp(from.value, to->value, t);
    // A cubic Hermite blend: the first part eases between the values, the second adds the slopes
    // and vanishes at both keys.
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - to->slope * t) * (span * t * (1 - t));
}

void AnimationClip::Read(const Data& data) {
    data.AllowOnly({"base", "length", "loop", "bones", "events"});
    if (data.Has("length")) length = data["length"].AsFloat(0.01f);
    // Has to be read before the bones, whose new curves are built with it. Curves already held are
    // not rebuilt.
    loops = data.Get("loop", loops);
    if (data.Has("events")) {
        // Events are replaced as a whole, whereas bones are merged channel by channel.
        events.clear();
        for (const auto& [name, time] : data["events"].Members()) events.push_back({name, time.AsFloat(0, 1)});
    }
    for (const auto& [bone, channels] : data.MembersOf("bones")) {
        channels.AllowOnly({"turn", "move", "scale", "show", "linear"});
        auto track = std::ranges::find(tracks, Name(bone), &Track::bone);
        if (track == tracks.end()) track = tracks.insert(track, {bone, {}});
        static constexpr const char* kKeys[] = {"turn", "move", "scale"};
        for (int channel = 0; channel < std::ssize(kKeys); channel++) {
            if (!channels.Has(kKeys[channel])) continue;
            track->curves[channel] = KeyCurve(channels[kKeys[channel]], loops, channels.Get("linear", false));
        }
        if (channels.Has("show")) track->curves[Show] = KeyCurve(Vec3(channels["show"].AsBool() ? 1 : 0));
    }
}

}  // namespace wardsim
