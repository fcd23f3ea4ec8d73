/*
 * Keeps patients in order of arrival and, when the head leaves, sends everyone else one slot
 * forward. Walking is left to the patients; the queue hands them a target and learns of the head's
 * arrival through a callback.
 */
#include "operations/patients/QueueManager.h"

#include "operations/patients/VisitorBehaviour.h"
#include "operations/patients/WaitingSigns.h"
#include "platform/base/Random.h"
#include "platform/scene/RefList.h"
#include "platform/time/TweenService.h"

namespace wardsim {

VisitorBehaviour* QueueManager::Head() const {
    return customersInQueue.empty() ? nullptr : customersInQueue.front().Get();
}

bool QueueManager::Contains(const VisitorBehaviour& customer) const {
    return wardsim::Contains(customersInQueue, customer);
}

void QueueManager::AddCustomerInQueue(VisitorBehaviour& customer) {
    // A patient already in line keeps its place and is not added twice.
    if (Contains(customer)) return;
    customersInQueue.emplace_back(customer);
    customer.firstInQueue = customersInQueue.size() == 1;
}

void QueueManager::RemoveCustomerFromQueue() {
    if (customersInQueue.empty()) return;
    customersInQueue.erase(customersInQueue.begin());
    // Cleared before the line moves, because the new head has yet to walk. With A, B and C in
    // line, removing A sends B to slot 0 and C to slot 1.
    reachedFwd = false;
    for (int i = 0; i < QueueSize(); i++) MoveQueueForward(i);
}

void QueueManager::MoveQueueForward(int index) {
    VisitorBehaviour& customer = *customersInQueue.at(index);
    customer.firstInQueue = index == 0;
    customer.SetTargetPosition(SlotPosition(index), [this, &customer, index] {
        TweenService::Rotate(customer.GetObject(), GetObject().Rotation(), 0.3f);
        if (index == 0) reachedFwd = true;
    });
}

void QueueManager::ShowImpatience() {
    VisitorBehaviour& customer = *Random::Rules().Pick(customersInQueue);
    customer.waitIcon->OpenIcon(0, /*noSeat=*/true);
    customer.After(kImpatienceDuration, [&customer] { customer.waitIcon->CloseIcon(/*noSeat=*/true); });
}

}  // namespace wardsim
