// What the player sees of the interface in one frame, measured from what would be drawn: the box of every widget on
// the screen's canvases and of every pad's price, and the faults between them. It needs no window.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace wardsim::autoplay {

class ScreenWidgets {
public:
    struct Options {
        float minimumText = 0;  // in units of the screen's canvas; 0 leaves the sizes of texts alone
        double lasting = 1;     // game seconds that a fault must last to count: whatever pops in or flies past does not
    };

    explicit ScreenWidgets(Options options);
    ~ScreenWidgets();

    // Looks at the frame just made. Gives the faults that have lasted long enough and were not given before.
    std::vector<std::string> Look(double now);

    struct Widget {
        std::string name;
        Rect box;            // in pixels from the bottom left, as drawn
        bool framesTheView;  // the bar across the top, over the world as a window's frame is
    };
    struct Price {
        std::string pad;
        Rect box;
    };

    // The frame as the survey sees it, for those who wish to show it.
    const std::vector<Widget>& Widgets() const { return widgets; }
    const std::vector<Price>& Prices() const { return prices; }

private:
    class Painting;

    void Gather();
    std::vector<std::string> Faults() const;

    Options options;
    std::unique_ptr<Painting> painting;
    std::vector<Widget> widgets;
    std::vector<Price> prices;
    std::vector<std::string> smallTexts;
    std::map<std::string, double> since;  // when each fault now seen was first seen without a break
    std::map<std::string, bool> given;
};

}  // namespace wardsim::autoplay
