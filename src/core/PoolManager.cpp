/*
 * Keeps pools in one instance and finds them by name. The lookup sets up the manager when needed,
 * which registers the listed pools through AddPool, and AddPool uses the same lookup to refuse a
 * name that is taken.
 */
#include "core/PoolManager.h"

#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"

namespace wardsim {

void PoolManager::Initialise() {
    if (FindInstance()) return;
    // Must come before the loop: AddPool looks its name up, and that lookup calls Initialise
    // again, which then returns at once instead of recursing.
    BecomeInstance();
    for (const Pool::Settings& description : poolsList) AddPool(description);
}

Pool* PoolManager::GetPoolByName(Name poolName) {
    // Falls back to a manager in the scene that has not become the instance yet, so a pool can be
    // found before anyone has called Initialise.
    PoolManager* manager = FindInstance() ? FindInstance() : Scenes::Find<PoolManager>();
    if (!manager) return nullptr;
    manager->Initialise();
    const auto found = std::ranges::find(manager->pools, poolName, &Pool::GetName);
    return found == manager->pools.end() ? nullptr : &*found;
}

Pool& PoolManager::AddPool(const Pool::Settings& description) {
    const Name name = description.name ? description.name : description.source.name;
    if (Pool* registered = GetPoolByName(name)) {
        Log::Error("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", name.Text());
        return *registered;
    }
    return Instance().pools.emplace_back(description);
}

void PoolManager::Unload() {
    for (Pool& pool : Instance().pools) pool.ReturnAll(/*resetParents=*/true);
}

void PoolManager::RemoveAllNullObjects() {
    for (Pool& pool : Instance().pools) pool.ForgetDestroyed();
}

bool PoolManager::IsAllPrefabsAssignedAtPool(size_t index) const {
    if (index >= poolsList.size()) return true;
    const Pool::Settings& pool = poolsList[index];
    // The single source counts only when there are no variants; otherwise each variant needs its
    // own.
    if (pool.variants.empty()) return static_cast<bool>(pool.source);
    return std::ranges::all_of(pool.variants, [](const Pool::Variant& each) { return static_cast<bool>(each.source); });
}

}  // namespace wardsim
