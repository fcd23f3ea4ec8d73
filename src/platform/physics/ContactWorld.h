// Finds who touches what. Each step lists the touching pairs, sorted by the order in which their colliders were
// enabled, and compares that list with the last one: enters and exits are the difference.
#pragma once

#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/PointGrid.h"
#include "platform/physics/Volume.h"
#include "platform/scene/SceneGraph.h"

namespace wardsim {

class ContactWorld {
public:
    static ContactWorld& Current();

    void Add(Collider& collider);
    void Step();
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    void ForEachCharacterNear(Vec3 point, float reach, const Function<void(Collider&)>& visit) const;

private:
    // One spell of a collider being enabled.
    struct Presence {
        Ref<Collider> collider;
        uint32_t serial = 0;

        bool IsCurrent() const { return collider && collider->serial == serial; }
    };

    struct Body : Presence {
        uint32_t poseVersion = 0;
        int steps = 0;  // that it has been in, up to 2
        Vec3 motion;    // since the last step
        Volume volume;
    };

    struct Pair {
        Presence trigger;
        Presence character;
        bool entered = false;

        uint64_t Key() const { return uint64_t{trigger.serial} << 32 | character.serial; }
        bool IsCurrent() const { return trigger.IsCurrent() && character.IsCurrent(); }
        bool operator<(const Pair& other) const { return Key() < other.Key(); }
        void Send(SceneGraph::Contact contact) const;
    };

    void RefreshBodies();
    void FindPairs();
    bool PassedThrough(const Body& trigger, const Body& character) const;
    void SendContacts();

    std::vector<Body> bodies;     // in order of serial
    std::vector<int> characters;  // indices of bodies, numbered as in the grid
    PointGrid grid;
    float characterReach = 0;  // the widest radius plus motion
    std::vector<Pair> pairs;
    std::vector<Pair> lastPairs;
    uint32_t lastSerial = 0;
};

}  // namespace wardsim
