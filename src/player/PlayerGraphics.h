// On the player's model, beside its Animator and PlayerAnimationHandler: the two characters and their props.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class Animator;
class PlayerBehavior;

class PlayerGraphics : public Component {
public:
    Ref<Object> storageTransform;  // the bone that holds the carried stack now
    Ref<Object> doctor;            // each character's root is also its avatar
    Ref<Object> doctorStorageTransform;
    Ref<Object> superhero;
    Ref<Object> superheroStorageTransform;
    Ref<Object> speedBike;
    Ref<Object> walkTrail;
    std::vector<Ref<Object>> shockInstruments;

    void Initialise(PlayerBehavior& player);
    void BecomeSuperhero();
    void GiveShock(bool state);
    void CreateAndInitRequiredObjects();  // prepares a bare model

    Animator& GetAnimator() const { return *animator; }
    Object* LeftFoot() const;
    Object* RightFoot() const;

private:
    Ref<Animator> animator;
};

// Hands the run animation's footsteps to the player.
class PlayerAnimationHandler : public Component {
public:
    void Initialise(PlayerBehavior& player);
    void LeftStepCallback();
    void RightStepCallback();

private:
    Ref<PlayerBehavior> playerBehavior;
};

}  // namespace wardsim
