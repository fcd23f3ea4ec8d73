// Plays a controller of assets/animations/ on the rigid parts under its object (the format is in docs/assets.md).
//
// Each layer shows the first of its states whose conditions hold, and cross-fades when that changes. A frame only
// advances clocks and raises clip events; parts are moved by PoseSeen, which the renderer calls, so no rule may depend
// on where an animated part is. Deactivating the object resets the parameters, the layer weights and the states.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

struct AnimationController;

class Animator final : public Component, public LiveList<Animator> {
public:
    explicit Animator(Name controller);
    explicit Animator(const AnimationController& controller);

    // A name that the controller does not have, or has as another kind of parameter, is ignored.
    void SetBool(Name parameter, bool value);
    bool GetBool(Name parameter) const;
    void SetFloat(Name parameter, float value);
    float GetFloat(Name parameter) const;
    void SetTrigger(Name parameter);
    void ResetTrigger(Name parameter);

    int GetLayerIndex(Name layer) const;  // -1 for an unknown layer, which SetLayerWeight ignores
    void SetLayerWeight(int layer, float weight);

    // Starts a state from its beginning. It runs to its end, or until the parameters choose a new state.
    void Play(Name state);
    void Restart();  // every layer's current state, from its beginning
    Name CurrentState(int layer = 0) const;

    // Drives the parts under `rig` from now on, and leaves the previous ones at rest.
    void SetRig(Object& rig);
    Object* FindBone(Name bone) const;  // in the current rig, or else anywhere under the object

    // Moves the parts to where the last step left the clips. It changes no state, since it is not called unseen.
    void Pose();

    float speed = 1;
    float cullRadius = 0;     // of a sphere around the object that holds all it moves; 0 is never culled (interface)
    Event<Name> onClipEvent;  // raised whether or not the model is seen

    static void StepAll();  // the App's
    // The renderer's, once before it draws.
    static void PoseSeen(const Function<bool(Vec3 centre, float radius)>& isSeen);

private:
    struct Playback {
        int state = -1;
        float time = 0;  // in lengths of the clip
    };
    struct Layer {
        Playback current;
        Playback previous;
        float fade = 1;  // the share of `current`
        float weight = 1;
        int chosen = -1;  // by the parameters; differs from the current state while Play overrides them
    };
    struct Bone {
        Ref<Object> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };

    void OnCreate() override;
    void OnEnable() override { JoinLiveList(); }
    void OnDisable() override;

    void Reset();
    void Step(float seconds);
    void ChooseStates();
    void Enter(Layer& layer, int state, float fade);
    bool Advance(size_t layer, Playback& playback, float seconds, bool raiseEvents);  // true once it has ended
    void BindBones();
    void Apply(size_t index, const Vec3* channels) const;

    const AnimationController& controller;
    std::vector<float> parameters;
    std::vector<Layer> layers;
    std::vector<Bone> bones;
    Ref<Object> rig;
    bool parametersChanged = true;
    bool poseChanged = true;
    bool isFresh = true;  // no state has been chosen since it was reset
};

}  // namespace wardsim
