// Shows a zone as locked or open, and plays its opening. It sits on the zone's own object.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class Model;
class Zone;

class ZoneOpenAnimation : public Component {
public:
    Name environmentMaterial;
    Name environmentDisabledMaterial;
    std::vector<Ref<Model>> floorMeshRenderers;
    std::vector<Ref<Model>> wallsMeshRenderers;
    Ref<Object> activeEnvironmentObject;
    std::vector<Ref<Object>> activeObjects;  // pop in
    Ref<Object> disabledEnvironmentObject;
    std::vector<Ref<Object>> disabledObjects;  // shrink away

    void OnZoneInitialised(Zone& owner);
    void OnZoneOpened();

protected:
    static constexpr float kShrinkTime = 0.3f;
    Ref<Zone> zone;

private:
    virtual bool PaintsWalls() const = 0;
    virtual Sequence Opening() = 0;
    void ShowLook(bool open);
};

// The new furniture pops in piece by piece.
class FirstZoneOpenAnimation : public ZoneOpenAnimation {
    bool PaintsWalls() const override { return true; }
    Sequence Opening() override;
};

// The camera visits the entrance and the zone's dispenser.
class SecondZoneOpenAnimation : public ZoneOpenAnimation {
public:
    Ref<Object> entrance;  // without one there is no flight

private:
    bool PaintsWalls() const override { return false; }
    Sequence Opening() override;
};

}  // namespace wardsim
