// The clips and controllers of assets/animations/, read once for the whole process.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationController.h"

namespace wardsim {

class AnimationLibrary {
public:
    static const AnimationLibrary& Get();
    explicit AnimationLibrary(std::span<const Data> files);
    AnimationLibrary(const AnimationLibrary&) = delete;  // its controllers point to its clips
    AnimationLibrary& operator=(const AnimationLibrary&) = delete;

    // An unknown name is reported once, and gives a controller that does nothing.
    const AnimationController& Controller(Name name) const;
    const std::vector<Name>& ControllerNames() const { return controllerNames; }  // in file order

private:
    std::unordered_map<Name, AnimationClip> clips;
    std::unordered_map<Name, AnimationController> controllers;
    std::vector<Name> controllerNames;
};

}  // namespace wardsim
