#pragma once

#include <string_view>
#include <vector>

#include "autoplay/Planner.h"
#include "autoplay/Thumb.h"

namespace wardsim::autoplay {

// Answers the interface: pop-ups, offers, the HR window and the video card.
class Dialogs {
public:
    Dialogs(Thumb& thumb, Temperament& temperament);

    // True while something on the screen has the player's attention.
    bool Step(const Errand* errand);

    std::string_view Shown() const { return shown; }  // what that is, or empty
    static bool IsPopupWaiting();

private:
    Button* Find(Name name) const;
    bool IsUp(Name name) const;
    bool TapVideoOffer(Name button, std::string_view offer);
    void Tap(const Button* button);

    std::string_view FindShown(const Errand* errand) const;
    void Answer(const Errand* errand);
    void UseHrWindow(const Errand* errand);
    void DismissAnything();

    Thumb& thumb;
    Temperament& temperament;
    std::vector<Ref<Button>> buttons;
    std::string_view shown;
    double nextLook = 0;
    double nextTap = 0;
    bool willCloseVideo = false;
};

}  // namespace wardsim::autoplay
