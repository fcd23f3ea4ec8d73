/*
 * Unparents each object before switching it off, and skips a reference that is empty.
 */
#include "core/ItemStorageCase.h"

namespace wardsim {

void ItemStorageCase::Reset() const {
    for (Object* object : {storageObject.Get(), itemObject.Get()}) {
        if (!object) continue;
        object->SetParent(nullptr);
        object->SetActive(false);
    }
}

}  // namespace wardsim
