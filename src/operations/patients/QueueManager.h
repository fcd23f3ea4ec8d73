#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class VisitorBehaviour;

// A line of patients on fixed slots. Its object stands on the front slot and faces the way they do. Patients join at
// the back and leave only from the head; the one at index i stands on slot i, or is walking there.
class QueueManager final : public Component {
public:
    static constexpr float kImpatienceDuration = 3;

    Vec3 queueOffset{0};  // from one slot to the next, in the world
    int maxQueueSize = 0;

    int QueueSize() const { return static_cast<int>(customersInQueue.size()); }
    bool CheckQueueSizeFull() const { return QueueSize() >= maxQueueSize; }
    Vec3 SlotPosition(int index) const { return Position() + queueOffset * static_cast<float>(index); }
    const std::vector<Ref<VisitorBehaviour>>& CustomersInQueue() const { return customersInQueue; }
    VisitorBehaviour* Head() const;
    bool Contains(const VisitorBehaviour& customer) const;
    bool HasHeadReachedFront() const { return reachedFwd; }  // since the line last moved up

    void AddCustomerInQueue(VisitorBehaviour& customer);  // it walks to its slot by itself
    void RemoveCustomerFromQueue();
    void MoveQueueForward(int index);

    void ShowImpatience();  // over someone in the line, which must not be empty

private:
    std::vector<Ref<VisitorBehaviour>> customersInQueue;
    bool reachedFwd = false;
};

}  // namespace wardsim
