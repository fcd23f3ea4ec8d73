// What an Animator plays: parameters, and layers of states that they choose between. Many animators share one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace wardsim {

struct AnimationController {
    static constexpr size_t kMaxBones = 48;

    struct Parameter {
        enum class Kind { Bool, Float, Trigger };
        Name name;
        Kind kind = Kind::Bool;
        float initial = 0;
    };
    struct Condition {
        int parameter = 0;
        bool wanted = true;
    };
    struct State {
        Name name;
        const AnimationClip* clip = nullptr;
        std::vector<uint8_t> trackBones;  // for each track of the clip, its index in `bones`
        std::vector<Condition> conditions;
        bool onlyOnRequest = false;  // entered by Play or by its trigger, never by conditions
        int trigger = -1;
        int speedParameter = -1;
        float speed = 1;
        float minSpeed = 0;  // whatever the parameter says
        float fade = 0.15f;  // seconds, into this state
    };
    struct Layer {
        Name name;
        float weight = 1;
        bool additive = false;
        std::vector<State> states;
    };
    struct Bone {
        Name name;
        std::array<bool, AnimationClip::kChannelCount> driven{};
    };

    int FindParameter(Name parameter, Parameter::Kind kind) const {
        for (size_t i = 0; i < parameters.size(); i++) {
            if (parameters[i].name == parameter && parameters[i].kind == kind) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Bone> bones;
    Name preview;  // a model for tools to show it on
};

}  // namespace wardsim
