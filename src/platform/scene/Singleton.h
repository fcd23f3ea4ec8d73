#pragma once

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace wardsim {

// A component of which a run has one, reached through its class:  class Kiosk : public Singleton<Kiosk>.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static T& Instance() { return **instance; }  // throws when there is none
    static T* FindInstance() { return *instance; }

protected:
    void BecomeInstance() { *instance = static_cast<T*>(this); }

    // The first one becomes the instance and outlives its scene; a later one destroys its object.
    bool BecomeLastingInstance() {
        if (FindInstance()) {
            this->GetObject().Destroy();
            return false;
        }
        BecomeInstance();
        this->GetObject().KeepAcrossLoads();
        return true;
    }

private:
    static inline PerRun<Ref<T>> instance;
};

}  // namespace wardsim
