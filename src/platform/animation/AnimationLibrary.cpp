/*
 * Reads every clip of every file before the first controller, so a controller may use a clip from
 * a file that comes after its own. States keep pointers to clips inside the map; an unordered_map
 * leaves its elements in place as it grows, and nothing erases from it. While a controller's
 * states are read, its lists of parameters and bones only grow at the end, so the indices already
 * stored in earlier states stay right.
 */
#include "platform/animation/AnimationLibrary.h"

#include "platform/base/Assets.h"
#include "platform/base/UnknownAssets.h"

namespace wardsim {
namespace {

using Kind = AnimationController::Parameter::Kind;
using Clips = std::unordered_map<Name, AnimationClip>;

// Bools and triggers are declared by being used.
int UseParameter(AnimationController& controller, Name name, Kind kind) {
    // Name and kind are matched together, so a bool and a trigger may share a name and still hold
    // separate values.
    const int index = controller.FindParameter(name, kind);
    if (index >= 0) return index;
    controller.parameters.push_back({name, kind, 0});
    return static_cast<int>(controller.parameters.size()) - 1;
}

// Gives one bone per name for the whole controller, shared by its layers. The driven flags gather
// over all states that use the bone, and Animator::Apply writes only the channels flagged here.
uint8_t UseBone(AnimationController& controller, const AnimationClip::Track& track) {
    auto bone = std::ranges::find(controller.bones, track.bone, &AnimationController::Bone::name);
    if (bone == controller.bones.end()) bone = controller.bones.insert(bone, {track.bone, {}});
    for (size_t channel = 0; channel < track.curves.size(); channel++) {
        if (track.curves[channel]) bone->driven[channel] = true;
    }
    return static_cast<uint8_t>(bone - controller.bones.begin());
}

const AnimationClip& FindClip(const Clips& clips, const Data& name) {
    const auto clip = clips.find(name.AsName());
    name.Expect(clip != clips.end(), "the name of a clip");
    return clip->second;
}

AnimationController::State ReadState(const Data& data, AnimationController& controller, const Clips& clips) {
    data.AllowOnly({"name", "clip", "when", "trigger", "onRequest", "speed", "speedBy", "minSpeed", "fade"});
    AnimationController::State state;
    state.clip = &FindClip(clips, data["clip"]);
    state.name = data.Get("name", data["clip"].AsName());
    for (const auto& track : state.clip->tracks) state.trackBones.push_back(UseBone(controller, track));
    // Animator::Pose keeps its poses in arrays of kMaxBones, and trackBones holds each index in
    // eight bits.
    data.Expect(controller.bones.size() <= AnimationController::kMaxBones, "fewer bones in one controller");
    for (const Data& condition : data.ItemsOf("when")) {
        const std::string_view text = condition.AsText();
        // A leading '!' asks for the bool to be off: "!open" gives the parameter "open" with
        // wanted false.
        const bool wanted = !text.starts_with('!');
        state.conditions.push_back({UseParameter(controller, text.substr(wanted ? 0 : 1), Kind::Bool), wanted});
    }
    if (data.Has("trigger")) state.trigger = UseParameter(controller, data["trigger"].AsName(), Kind::Trigger);
    // A state with a trigger is kept from the choice by conditions unless the file sets onRequest
    // to false.
    state.onlyOnRequest = data.Get("onRequest", state.trigger >= 0);
    if (data.Has("speedBy")) {
        // Unlike a bool, a float has to be declared, in the controller's "floats".
        state.speedParameter = controller.FindParameter(data["speedBy"].AsName(), Kind::Float);
        data["speedBy"].Expect(state.speedParameter >= 0, "one of the controller's floats");
    }
    state.speed = data.Get("speed", state.speed);
    state.minSpeed = data.Get("minSpeed", state.minSpeed);
    state.fade = data.Get("fade", state.fade);
    return state;
}

AnimationController ReadController(const Data& data, const Clips& clips) {
    data.AllowOnly({"floats", "startOn", "layers", "preview"});
    AnimationController controller;
    controller.preview = data.Get("preview", Name());
    // These and the floats come before the layers. A state that names a bool would otherwise add
    // it first with an initial 0, and FindParameter would find that entry instead of this one.
    for (const Data& name : data.ItemsOf("startOn")) controller.parameters.push_back({name.AsName(), Kind::Bool, 1});
    for (const auto& [name, initial] : data.MembersOf("floats")) {
        controller.parameters.push_back({name, Kind::Float, initial.AsFloat()});
    }
    for (const Data& entry : data["layers"].Items()) {
        entry.AllowOnly({"name", "weight", "additive", "states"});
        AnimationController::Layer layer{
            entry.Get("name", Name("Base")), entry.Get("weight", 1.0f), entry.Get("additive", false), {}};
        // The order in the file is a priority: of the states whose conditions hold, the Animator
        // takes the earliest.
        for (const Data& state : entry["states"].Items()) layer.states.push_back(ReadState(state, controller, clips));
        controller.layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace

AnimationLibrary::AnimationLibrary(std::span<const Data> files) {
    for (const Data& file : files) {
        file.AllowOnly({"clips", "controllers"});
        for (const auto& [name, data] : file.MembersOf("clips")) {
            data.Expect(!clips.contains(name), "a name that no other clip has");
            // A clip with a base starts as a full copy of it, which Read then works on. The base
            // is looked up among the clips read so far, so it has to come first.
            AnimationClip clip = data.Has("base") ? FindClip(clips, data["base"]) : AnimationClip();
            clip.Read(data);
            clips[name] = std::move(clip);
        }
    }
    for (const Data& file : files) {
        for (const auto& [name, data] : file.MembersOf("controllers")) {
            data.Expect(!controllers.contains(name), "a name that no other controller has");
            controllers[name] = ReadController(data, clips);
            controllerNames.emplace_back(name);
        }
    }
}

const AnimationLibrary& AnimationLibrary::Get() {
    static const AnimationLibrary library(Assets::LoadFolder("animations"));
    return library;
}

const AnimationController& AnimationLibrary::Controller(Name name) const {
    if (const auto found = controllers.find(name); found != controllers.end()) return found->second;
    UnknownAssets::Report("animation controller", name);
    // With no layers, bones or parameters, every loop of an Animator over it is empty. It is
    // static because animators keep a reference to their controller.
    static const AnimationController empty;
    return empty;
}

}  // namespace wardsim
