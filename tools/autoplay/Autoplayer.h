#pragma once

#include "autoplay/Dialogs.h"
#include "autoplay/Planner.h"
#include "autoplay/Thumb.h"

namespace wardsim::autoplay {

// Plays one run through touches alone. It reads the game's state to decide, and never writes it.
class Autoplayer {
public:
    Autoplayer(const Hospital& hospital, Temperament& temperament)
        : temperament(temperament), planner(hospital, temperament), dialogs(thumb, temperament) {}

    void Step(float frameTime);  // before each of the game's frames
    void PauseToRead() { restUntil = temperament.seconds + 1; }

    std::string_view DialogShown() const { return dialogs.Shown(); }
    std::string TakeComplaint() { return std::exchange(complaint, {}); }  // about a place that it could not get to

private:
    enum class Phase { SteppingOff, Flying, Standing };

    void Begin();
    void Pursue(Errand& current, float frameTime);
    void Enter(Phase next);
    bool Fidget(float frameTime);

    Temperament& temperament;
    Thumb thumb;
    Planner planner;
    Dialogs dialogs;

    std::optional<Errand> errand;
    Phase phase = Phase::Flying;
    float phaseSeconds = 0;  // of which the joystick was there
    Vec3 destination{0};
    double restUntil = 0;
    double fidgetUntil = 0;
    std::string complaint;
};

}  // namespace wardsim::autoplay
