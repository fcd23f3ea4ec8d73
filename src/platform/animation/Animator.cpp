/*
 * Works in two halves that meet in the layers' clocks and shares. Step chooses states, moves the
 * clocks on and queues clip events; Pose later blends the layers into one pose per bone and writes
 * it to the objects. Setters of parameters only store a value, and for bools and triggers also
 * mark that states must be chosen again, which happens at the next Step or Play. Whatever alters
 * the picture sets poseChanged, so a pose is worked out only when there is something new to show.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

using Kind = AnimationController::Parameter::Kind;
using State = AnimationController::State;
using BonePose = std::array<Vec3, AnimationClip::kChannelCount>;

// Poses are relative to the rest that BindBones records: offsets of zero and a scale factor of
// one.
constexpr BonePose kRest{Vec3(0), Vec3(0), Vec3(1), Vec3(0)};
const Name kOwnObject = ".";

PerRun<std::vector<std::pair<Ref<Animator>, Name>>> dueEvents;

// Adds a state's share of the change that its layer makes to the layers below.
void Blend(const State& state, float time, float share, bool additive, const BonePose* below, BonePose* pose) {
    for (size_t i = 0; i < state.trackBones.size(); i++) {
        const size_t bone = state.trackBones[i];
        // An ordinary layer pulls the pose from what lies below towards the curve; an additive one
        // puts the curve's distance from rest on top. Both states of a cross-fade measure from the
        // same `below`, so their shares add up: with 2 below, curves at 6 and 10 and shares 0.25
        // and 0.75, the result is 2 + 1 + 6 = 9, just the mix of 6 and 10.
        const BonePose& origin = additive ? kRest : below[bone];
        for (size_t channel = 0; channel < kRest.size(); channel++) {
            const KeyCurve& curve = state.clip->tracks[i].curves[channel];
            if (curve) pose[bone][channel] += (curve.At(time) - origin[channel]) * share;
        }
    }
}

}  // namespace

Animator::Animator(Name controller) : Animator(AnimationLibrary::Get().Controller(controller)) {}

// The controller is kept by reference and has to outlive the animator.
Animator::Animator(const AnimationController& controller)
    : controller(controller),
      parameters(controller.parameters.size()),
      layers(controller.layers.size()),
      bones(controller.bones.size()) {
    Reset();
}

void Animator::SetBool(Name parameter, bool value) {
    const int index = controller.FindParameter(parameter, Kind::Bool);
    if (index < 0 || (parameters[index] != 0) == value) return;
    parameters[index] = value ? 1 : 0;
    parametersChanged = true;
}

bool Animator::GetBool(Name parameter) const {
    const int index = controller.FindParameter(parameter, Kind::Bool);
    return index >= 0 && parameters[index] != 0;
}

void Animator::SetFloat(Name parameter, float value) {
    // No new choice of states is needed, since conditions test bools only; Advance reads the float
    // at each step.
    if (const int index = controller.FindParameter(parameter, Kind::Float); index >= 0) parameters[index] = value;
}

float Animator::GetFloat(Name parameter) const {
    const int index = controller.FindParameter(parameter, Kind::Float);
    return index >= 0 ? parameters[index] : 0;
}

void Animator::SetTrigger(Name parameter) {
    const int index = controller.FindParameter(parameter, Kind::Trigger);
    if (index < 0) return;
    // Stays set until a state that it enters uses it up, or until ResetTrigger or Reset. If no
    // state can take it now, it is tried again when a parameter next changes.
    parameters[index] = 1;
    parametersChanged = true;
}

void Animator::ResetTrigger(Name parameter) {
    if (const int index = controller.FindParameter(parameter, Kind::Trigger); index >= 0) parameters[index] = 0;
}

int Animator::GetLayerIndex(Name layer) const {
    const auto found = std::ranges::find(controller.layers, layer, &AnimationController::Layer::name);
    return found == controller.layers.end() ? -1 : static_cast<int>(found - controller.layers.begin());
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= std::ssize(layers)) return;
    layers[layer].weight = Clamp01(weight);
    poseChanged = true;
}

void Animator::Play(Name state) {
    ChooseStates();  // so that parameters set before this call do not cut it short
    for (size_t i = 0; i < layers.size(); i++) {
        const auto& states = controller.layers[i].states;
        const auto found = std::ranges::find(states, state, &State::name);
        // A share of 1 shows the state at once, without a cross-fade. The layer's `chosen` is left
        // alone, which is how Step knows where to return when the state ends. Layers without a
        // state of this name carry on.
        if (found != states.end()) Enter(layers[i], static_cast<int>(found - states.begin()), 1);
    }
}

void Animator::Restart() {
    for (Layer& layer : layers) Enter(layer, layer.current.state, 1);
}

Name Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= std::ssize(layers) || layers[layer].current.state < 0) return {};
    return controller.layers[layer].states[layers[layer].current.state].name;
}

void Animator::SetRig(Object& newRig) {
    // Has to come before BindBones, which replaces the bindings and takes each part's present
    // transform as its rest. A part found again in the new rig would otherwise have its animated
    // pose recorded.
    for (size_t i = 0; i < bones.size(); i++) Apply(i, kRest.data());
    rig = newRig;
    BindBones();
}

Object* Animator::FindBone(Name bone) const {
    if (bone == kOwnObject) return &GetObject();
    Object* inRig = rig ? rig->FindDescendant(bone) : nullptr;
    return inRig ? inRig : GetObject().FindDescendant(bone);
}

void Animator::BindBones() {
    for (size_t i = 0; i < bones.size(); i++) {
        Object* part = FindBone(controller.bones[i].name);
        // A bone without a part gets an empty binding, which Apply skips.
        bones[i] = part ? Bone{part, part->LocalPosition(), part->LocalRotation(), part->LocalScale()} : Bone{};
    }
    poseChanged = true;
}

void Animator::OnCreate() { BindBones(); }

void Animator::OnDisable() {
    LeaveLiveList();
    // If only the component was disabled, the object is still active, and the states and
    // parameters are kept.
    if (!GetObject().IsActive()) Reset();
}

void Animator::Reset() {
    for (size_t i = 0; i < parameters.size(); i++) parameters[i] = controller.parameters[i].initial;
    // Members not named here return to their defaults: no state, nothing chosen and no fade under
    // way.
    for (size_t i = 0; i < layers.size(); i++) layers[i] = {.weight = controller.layers[i].weight};
    parametersChanged = poseChanged = true;
    isFresh = true;
}

void Animator::Enter(Layer& layer, int state, float fade) {
    // When a fade is cut short, the next one starts from whichever state shows more.
    if (layer.fade >= 0.5f) layer.previous = layer.current;
    // If the fade stood at 0.3, `previous` stays and the state that showed only 30% is dropped.
    layer.current = {state, 0};
    layer.fade = fade;
    poseChanged = true;
}

void Animator::ChooseStates() {
    if (!std::exchange(parametersChanged, false)) return;
    const auto holds = [&](const auto& condition) {
        return (parameters[condition.parameter] != 0) == condition.wanted;
    };
    // A model that has just appeared has no pose to fade from.
    const float fade = std::exchange(isFresh, false) ? 1 : 0;
    for (size_t i = 0; i < layers.size(); i++) {
        const auto& states = controller.layers[i].states;
        int chosen = -1;
        int triggered = -1;
        // Walks backwards so that the earliest match is the one left: if states 1 and 3 hold,
        // `chosen` becomes 3 and then 1. A triggered state must meet its conditions too.
        for (int s = static_cast<int>(states.size()) - 1; s >= 0; s--) {
            if (!std::ranges::all_of(states[s].conditions, holds)) continue;
            if (!states[s].onlyOnRequest) chosen = s;
            if (states[s].trigger >= 0 && parameters[states[s].trigger] != 0) triggered = s;
        }
        // Compared with the last choice, not with the state being shown, so a change of parameters
        // that leads to the same choice does not cut short a state started by Play or a trigger.
        // The exchange comes first in the test so that `chosen` is updated even when a trigger
        // wins.
        if (std::exchange(layers[i].chosen, chosen) != chosen && triggered < 0) Enter(layers[i], chosen, fade);
        if (triggered < 0) continue;
        // Used up by the first layer that takes it; later layers no longer see it set.
        parameters[states[triggered].trigger] = 0;
        Enter(layers[i], triggered, fade);
    }
}

void Animator::Step(float seconds) {
    ChooseStates();
    for (size_t i = 0; i < layers.size(); i++) {
        Layer& layer = layers[i];
        // A layer without weight stands still and raises no events, though ChooseStates still
        // picks its states.
        if (layer.weight == 0) continue;
        const auto& states = controller.layers[i].states;
        if (layer.fade < 1) {
            // The state being entered sets the length of the fade; when a layer fades to nothing,
            // the one being left does. With a fade of 0.15 s, a step of 0.03 s adds a share of
            // 0.2.
            const int fading = layer.current.state >= 0 ? layer.current.state : layer.previous.state;
            const float duration = fading >= 0 ? states[fading].fade : 0;
            layer.fade = duration > 0 ? std::min(1.0f, layer.fade + seconds / duration) : 1;
            Advance(i, layer.previous, seconds, /*raiseEvents=*/false);
            poseChanged = true;
        }
        const bool ended = Advance(i, layer.current, seconds, /*raiseEvents=*/true);
        // A requested state that has run out gives way to the one the parameters want. A chosen
        // state that ends, or any that ends with nothing chosen, holds its last pose.
        if (ended && layer.chosen >= 0 && layer.current.state != layer.chosen) Enter(layer, layer.chosen, 0);
    }
}

bool Animator::Advance(size_t layer, Playback& playback, float seconds, bool raiseEvents) {
    if (playback.state < 0) return false;
    const State& state = controller.layers[layer].states[playback.state];
    const AnimationClip& clip = *state.clip;
    if (playback.time >= 1) return true;

    const float rate = state.speedParameter < 0 ? 1 : std::max(state.minSpeed, parameters[state.speedParameter]);
    const float from = playback.time;
    // Clocks count in clip lengths: 0.1 s at a speed of 1.5 moves a clip of 2 s on by 0.075.
    const float to = from + seconds * rate * state.speed / clip.length;
    if (raiseEvents && onClipEvent.HasListeners()) {
        for (const auto& cue : clip.events) {
            // In a looping clip, a cue behind the clock is due in the next lap: going from 0.9 to
            // 1.1, a cue at 0.05 counts as 1.05 and is raised. A cue exactly at `to` waits for the
            // next step, so it is not raised twice; a clip that ends here has no next step, so its
            // remaining cues are all raised now.
            const float due = cue.time < from && clip.loops ? cue.time + 1 : cue.time;
            if (due >= from && (due < to || (!clip.loops && to >= 1))) dueEvents->emplace_back(this, cue.name);
        }
    }
    // A loop keeps what runs over, so 1.1 becomes 0.1 and no time is lost at the seam.
    playback.time = clip.loops && to >= 1 ? to - std::floor(to) : std::min(to, 1.0f);
    poseChanged = true;
    return playback.time >= 1;
}

void Animator::Pose() {
    if (!std::exchange(poseChanged, false)) return;
    BonePose pose[AnimationController::kMaxBones];
    BonePose below[AnimationController::kMaxBones];
    std::fill_n(pose, bones.size(), kRest);
    for (size_t i = 0; i < layers.size(); i++) {
        const Layer& layer = layers[i];
        if (layer.weight == 0) continue;
        // Taken before either state is blended, since the second must not measure from what the
        // first has added.
        std::copy_n(pose, bones.size(), below);
        const auto blend = [&](const Playback& playback, float share) {
            if (playback.state < 0 || share == 0) return;
            const auto& source = controller.layers[i];
            Blend(source.states[playback.state], playback.time, share * layer.weight, source.additive, below, pose);
        };
        blend(layer.previous, 1 - layer.fade);
        blend(layer.current, layer.fade);
    }
    for (size_t i = 0; i < bones.size(); i++) Apply(i, pose[i].data());
}

// Channels that no clip drives are left to whoever else sets them.
void Animator::Apply(size_t index, const Vec3* channels) const {
    const Bone& bone = bones[index];
    Object* part = bone.object;
    if (!part) return;
    const auto& driven = controller.bones[index].driven;
    if (driven[AnimationClip::Turn]) part->SetLocalRotation(bone.restRotation * Euler(channels[AnimationClip::Turn]));
    if (driven[AnimationClip::Move]) part->SetLocalPosition(bone.restPosition + channels[AnimationClip::Move]);
    if (driven[AnimationClip::Scale]) part->SetLocalScale(bone.restScale * channels[AnimationClip::Scale]);
    // Blended like any other channel, so between hidden and shown the part switches halfway
    // through the fade.
    if (driven[AnimationClip::Show]) part->SetActive(channels[AnimationClip::Show].x > 0.5f);
}

void Animator::StepAll() {
    const float delta = Time::Delta();
    for (Animator* animator : AllLive()) animator->Step(delta * animator->speed);

    // Listeners may hide or destroy animators, so they run once the list has been walked.
    for (const auto& [animator, name] : *dueEvents) {
        // The queue holds references rather than bare pointers because an earlier listener may
        // have destroyed this animator.
        if (Animator* source = animator.Get()) Guarded([source, event = name] { source->onClipEvent(event); });
    }
    dueEvents->clear();
}

void Animator::PoseSeen(const Function<bool(Vec3 centre, float radius)>& isSeen) {
    // By index: a part that a clip shows or hides may hold an animator of its own
    for (size_t i = 0; i < AllLive().size(); i++) {
        Animator* animator = AllLive()[i];
        // An animator out of sight keeps its poseChanged flag while its clocks run on, so once
        // seen it goes straight to the present pose. A radius of 0 is posed without asking.
        if (animator->cullRadius == 0 || isSeen(animator->Position(), animator->cullRadius)) animator->Pose();
    }
}

}  // namespace wardsim
