#pragma once

#include <string>

#include "platform/scene/Singleton.h"

namespace wardsim {

// An icon, the first child, that leads to another application.
class CrossPromotion : public Singleton<CrossPromotion> {
public:
    std::string crossPromotionLink;

    static void Open() { Instance().GetObject().Child(0).SetActive(true); }
    void OpenCrossPromotionLink() const;

private:
    void OnCreate() override { BecomeInstance(); }
};

// Hides and shows a link button in turn.
class GameLinkButtonDisplayer : public Component {
public:
    Ref<Object> button;
    float stayDelay = 60;

private:
    void OnStart() override { Start(Blink()); }
    Sequence Blink() const;
};

}  // namespace wardsim
