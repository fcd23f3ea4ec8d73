#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Model;

// On the gown's model: makes it flash during shock therapy.
class ShockTherapyCloths final : public Component {
public:
    void GiveShock();
    void StopGivingShock();

    Ref<Model> characterShock;
    Name shockMat;
    Name shockMatCurrent;

private:
    void OnCreate() override;
    void OnEnable() override;
    Sequence Flash();

    Name normalMat;  // whatever the model was dressed in
    bool useMaterialA = true;
    SequenceHandle flashing;
};

}  // namespace wardsim
