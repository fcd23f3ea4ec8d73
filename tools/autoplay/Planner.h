#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Hospital.h"
#include "autoplay/Temperament.h"
#include "platform/base/Function.h"

namespace wardsim::autoplay {

// Everything the player does comes down to standing somewhere until something has happened.
struct Errand {
    std::string_view what;
    Ref<const Object> place;
    Function<bool()> isOver;       // may also end it on the way
    float patience = 3;            // seconds of standing
    bool needsFreshEntry = false;  // the place reacts only to stepping on
    std::optional<Purchase> purchase;
    std::string_view video;  // the offer that it is after, if any
    bool hasButton = false;  // that offer is taken by a tap, not by standing
};

// Chooses the next errand: a purchase when there is the money, and otherwise the work that earns most for its time.
class Planner {
public:
    Planner(const Hospital& hospital, Temperament& temperament) : hospital(hospital), temperament(temperament) {}

    std::optional<Errand> Next();

private:
    void ChooseGoal();
    std::optional<Errand> FindVideoOffer() const;
    Errand Buy(const Purchase& purchase) const;
    std::optional<Errand> FindMischief();

    void Consider(float worth, float workSeconds, Errand errand);
    void ConsiderPiles();
    void ConsiderReception(float patientWorth);
    void ConsiderGowns(float patientWorth);
    void ConsiderPatients(float patientWorth);

    const Hospital& hospital;
    Temperament& temperament;
    std::vector<const Purchase*> onOffer;
    const Purchase* goal = nullptr;  // what it is saving for
    std::optional<Errand> best;
    float bestRate = 0;
};

}  // namespace wardsim::autoplay
