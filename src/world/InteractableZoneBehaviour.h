// The stand-on pad: tells its station when the player steps on and off, and turns green in between.
#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"
#include "world/IInteractableZone.h"

namespace wardsim {

class Image;
class Text;

class InteractableZoneBehaviour : public Component,
                                  public IInteractableZoneBehaviour,
                                  public LiveList<InteractableZoneBehaviour> {
public:
    static constexpr Color kHighlight{0, 1, 0, 1};

    Ref<Image> border;
    Ref<Text> label;           // of a pad that has one: what is written beside it
    bool serviceArea = false;  // a treatment chair's pad: its station does the highlighting

    void Initialise(IInteractableZone* zone) override;
    void SetHighlighted(bool highlighted);
    Color OriginalColor() const { return originalColor; }
    bool IsStoodOn() const { return standingPlayer; }

private:
    void OnEnable() override { JoinLiveList(); }
    void OnDisable() override { LeaveLiveList(); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void StepOff(PlayerBehavior& player);

    Ref<IInteractableZone> interactableZone;
    Ref<PlayerBehavior> standingPlayer;
    Color originalColor;
    bool isHighlighted = false;
};

}  // namespace wardsim
