// Guide arrows: each travels with an object (the player), turns toward its target and hides when that is close.
#pragma once

#include <memory>
#include <vector>

#include "core/IInitialisable.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class NavigationController final : public Singleton<NavigationController>, public IInitialisable {
public:
    static constexpr float kNeverHide = -1;

    // A point, or an object that may move.
    struct Target {
        Target(Vec3 position) : position(position) {}
        Target(Object& object) : position(object.Position()), object(object) {}

        Vec3 position;
        Ref<Object> object;
    };

    class ArrowCase {
    public:
        ArrowCase(Object& parent, Object& arrow, const Target& target, float hideDistance, bool autoDisable);

        void DisableArrow();  // retires it for good
        void UpdateData(const Target& newTarget, float newHideDistance, bool newAutoDisable);
        bool IsTargetReached() const { return isTargetReached; }
        bool IsShown() const;
        Vec3 TargetPosition() const { return target.position; }

    private:
        friend class NavigationController;
        void Step();
        Quat RotationToTarget() const;

        Ref<Object> parent;
        Ref<Object> arrow;
        Target target;
        float hideDistance;
        bool autoDisable;
        bool isTargetReached = false;
    };

    Template arrow;  // its first child is what is seen

    void Initialise() override;

    // With `autoDisable` the arrow retires, instead of hiding, within `hideDistance` of the target.
    static std::shared_ptr<ArrowCase> RegisterArrow(Object& parent, const Target& target, float hideDistance,
                                                    bool autoDisable);

private:
    void OnLateUpdate() override;

    Pool arrowPool;
    std::vector<std::shared_ptr<ArrowCase>> activeArrows;
};

}  // namespace wardsim
