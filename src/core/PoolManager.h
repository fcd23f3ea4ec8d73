// Pools that are found by name. Most pools of the game belong to their users instead, and are not listed here.
#pragma once

#include <deque>
#include <vector>

#include "platform/scene/Pool.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class PoolManager : public Singleton<PoolManager> {
public:
    std::vector<Pool::Settings> poolsList;

    void Initialise();

    static Pool* GetPoolByName(Name poolName);
    static bool PoolExists(Name poolName) { return FindInstance() && GetPoolByName(poolName); }
    static Pool& AddPool(const Pool::Settings& description);

    // The named pool, if its objects hold a T.
    template <class T>
    static Pool* GetGenericPool(Name poolName) {
        Pool* pool = GetPoolByName(poolName);
        return pool && pool->CanTake() && pool->TakeInactive().Find<T>() ? pool : nullptr;
    }

    static Object& SpawnObject(const Template& source, Object* parent) { return Pool::Spawn(source, parent); }
    static int SpawnedObjectsAmount() { return Pool::SpawnedCount(); }
    static void Unload();
    static void RemoveAllNullObjects();

    bool IsAllPrefabsAssignedAtPool(size_t index) const;

private:
    std::deque<Pool> pools;  // callers keep references
};

}  // namespace wardsim
