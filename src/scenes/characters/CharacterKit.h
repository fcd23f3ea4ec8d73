// What the templates of all characters share.
#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/render/ModelData.h"
#include "platform/scene/Component.h"

namespace wardsim {

class Animator;
class NavMeshAgent;
class ParticleSystem;

// assets/characters.json
struct CharacterSettings {
    struct Agent {
        float speed = 8;
        float acceleration = 30;
        float angularSpeed = 540;
    };
    struct Complexion {
        Color skin;
        Color hair;
    };
    // Each secretary draws one of each.
    struct SecretaryLooks {
        std::vector<Color> skin;
        std::vector<Color> hair;
        std::vector<Slots> clothes;
    };

    static const CharacterSettings& Get();

    Agent patientAgent;
    Agent vipAgent;
    Agent shopKeeperAgent;
    std::vector<Name> patientMaterials;
    std::vector<Name> patientHair;
    std::vector<Complexion> nurses;
    SecretaryLooks secretaries;
};

// Gives the object its tag, its collider and a disabled agent.
NavMeshAgent& MakeWalker(Object& object, Name tag, const CharacterSettings::Agent& settings = {});

Animator& AddCharacterAnimator(Object& object, Name controller);

// Where a stack of items sits on the raised arms.
Object& AddStackHolder(Object& body);

ParticleSystem& AddEffect(Object& parent, Name effect, Vec3 localPosition = {}, bool playOnEnable = false);

}  // namespace wardsim
