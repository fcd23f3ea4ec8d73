#pragma once

#include <map>
#include <string_view>

#include "platform/base/Random.h"

namespace wardsim::autoplay {

enum class Videos { Never, Always, Flaky };
enum class Style { Careful, Erratic };

// What kind of player the autoplayer is. It outlasts the runs of a play-through.
class Temperament {
public:
    Temperament(Style style, Videos videos, uint64_t seed) : style(style), videos(videos), random(seed) {}

    const Style style;
    const Videos videos;
    Random random;       // its own: the game's streams are not touched
    double seconds = 0;  // since the play-through began

    bool IsErratic() const { return style == Style::Erratic; }
    bool Chance(float probability) { return random.Value() < probability; }

    // It takes each kind of video offer now and then, so that money still has a part to play.
    bool WantsVideo(std::string_view offer) const {
        constexpr double kInterval = 150;
        const auto tried = lastTries.find(offer);
        return videos != Videos::Never && (tried == lastTries.end() || seconds > tried->second + kInterval);
    }
    void TryVideo(std::string_view offer) {
        lastOffer = offer;
        lastTries[offer] = seconds;
    }
    std::string_view LastOffer() const { return lastOffer; }

private:
    std::map<std::string_view, double> lastTries;  // offers are named by literals
    std::string_view lastOffer;
};

}  // namespace wardsim::autoplay
