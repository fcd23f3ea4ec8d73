// The player's side of a purchase pad: after a short wait, money flows in ever larger steps until the price is paid.
// Each step leaves the balance and reaches the purchase object in the same call.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class IPurchaseObject;
class ParticleSystem;

class Payment {
public:
    Ref<ParticleSystem> particles;

    void Begin(Component& payer, IPurchaseObject& target, bool isFree);  // in place of a running one
    void End(const IPurchaseObject& target);                             // only if it is the one being paid
    IPurchaseObject* Target() const { return active; }

private:
    Sequence Pay(Ref<IPurchaseObject> target, bool isFree);
    bool PayStep(IPurchaseObject& target, int stepSize);
    void SetParticlesPlaying(bool playing);

    Ref<IPurchaseObject> active;
    SequenceHandle sequence;
    double nextSoundTime = 0;
    bool isParticleActive = false;
};

}  // namespace wardsim
