/*
 * Times the game's frames with nothing drawn. One trial sets the hospital's frames beside a crowd
 * yardstick and then adds strollers, to see how the cost grows with their number; the other plays
 * a new game to completion and lists its slower frames by number. Both time through the visit's
 * aroundFrame hook, which holds one function at a time. The lists of several play-throughs are
 * then matched by frame number, which works only if the runs are equally long.
 */
#include <stdexcept>

#include "autoplay/Hospital.h"
#include "bench/Meters.h"
#include "bench/Trials.h"
#include "bench/Visit.h"
#include "bench/Yardsticks.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace wardsim::bench {
namespace {

constexpr float kPlaceSpacing = 3;
constexpr int kRounds = 15;  // what is compared takes turns, so that both meet the same load on the machine
constexpr int kFramesPerRound = 600;
constexpr double kNotableFrameMs = 0.25;  // quicker ones are not listed
// The blank at the end matters: without it the total stored under "frames" would be taken for a
// listed frame.
const std::string kFramePrefix = "frame ";

// A character that goes from place to place, through the level's triggers.
class Stroller final : public Component {
public:
    static void AddTo(Object& crowd, std::span<const Vec3> places, Random& random) {
        Object& object = crowd.AddChild("Stroller", random.Pick(places));
        Collider::AddCharacter(object);
        object.Add<Stroller>(object.Add<NavMeshAgent>(), places, random.Next());
    }

    Stroller(NavMeshAgent& agent, std::span<const Vec3> places, uint64_t seed)
        : agent(agent), places(places), random(seed) {}

private:
    void OnUpdate() override {
        if (agent.RemainingDistance() < 1) agent.SetDestination(random.Pick(places));
    }

    NavMeshAgent& agent;
    std::span<const Vec3> places;
    Random random;
};

double MeanFrameMs(Visit& visit) {
    double total = 0;
    // Just the app's frame is inside the timer; what the autoplayer does around it in Step is not
    // counted.
    visit.aroundFrame = [&](const Action& frame) { total += Timed(ThreadMs, frame); };
    for (int i = 0; i < kFramesPerRound; i++) visit.Step();
    visit.aroundFrame = nullptr;
    return total / kFramesPerRound;
}

// What they add to the hospital's own frame.
double StrollersMs(Visit& visit, std::span<const Vec3> places, int count, Random& random) {
    // Measured anew for each crowd, so that slow changes in the hospital or the machine do not end
    // up in the difference. A second of play after each change keeps the change itself out of the
    // mean.
    const double without = MeanFrameMs(visit);
    Object& crowd = Object::Create("Strollers");
    crowd.SetActive(false);
    for (int i = 0; i < count; i++) Stroller::AddTo(crowd, places, random);
    crowd.SetActive(true);
    visit.Play(1);
    const double with = MeanFrameMs(visit);
    crowd.Destroy();
    visit.Play(1);
    return with - without;
}

}  // namespace

Figures MeasureSimulation(const autoplay::Options& finished) {
    Visit visit(finished);
    visit.LoadAndFill();
    const std::vector<Vec3> places = Visit::Places(kPlaceSpacing);
    const auto patients = static_cast<double>(visit.GetHospital().Patients().size());

    CrowdYardstick yardstick(places);
    std::vector<double> crowdMs, frameMs, scalings;
    for (int round = 0; round < kRounds; round++) {
        crowdMs.push_back(yardstick.UpdateMs(kFramesPerRound / 4));
        frameMs.push_back(MeanFrameMs(visit));
    }

    Random random(1);
    for (int round = 0; round < kRounds; round++) {
        const double hundred = StrollersMs(visit, places, 100, random);
        // Four times the strollers: a cost in proportion to their number gives 4, one that grows
        // with its square gives 16.
        scalings.push_back(StrollersMs(visit, places, 400, random) / hundred);
    }
    return {{"crowdMs", Median(crowdMs)},
            {"frameMs", Median(frameMs)},
            {"agentScaling", Median(scalings)},
            {"patients", patients}};
}

// Every frame counts once the loading screen has gone.
Figures MeasurePlaythrough(const autoplay::Options& newGame) {
    Visit visit(newGame);
    while (!visit.IsPlayable() && visit.GetReport().violations.empty()) visit.Step();

    Figures figures;
    int frames = 0;
    visit.aroundFrame = [&](const Action& frame) {
        const double ms = Timed(ThreadMs, frame);
        // Quick frames are left out but still numbered, so "frame 1200" is the 1201st since
        // loading ended.
        if (ms > kNotableFrameMs) figures[kFramePrefix + std::to_string(frames)] = ms;
        frames++;
    };
    while (!visit.GetReport().Milestone("complete")) {
        if (visit.GetReport().gameMinutes > newGame.minutes)
            throw std::runtime_error("the play-through did not finish");
        visit.Step();
    }
    figures["frames"] = frames;
    return figures;
}

Figures CombinePlaythroughs(const std::vector<Figures>& runs) {
    Figures combined{{"worstRulesFrameMs", kNotableFrameMs}};
    for (const auto& [key, value] : runs.front()) {
        if (!key.starts_with(kFramePrefix)) {
            combined[key] = value;
            continue;
        }
        double best = value;
        // A frame that a run does not list was at most 0.25 ms there and counts as 0. Times of
        // 0.9, 0.4 and 0.6 give 0.4, while 0.9, 0.4 and unlisted give 0, which cannot be the
        // worst. For the same reason it is enough to go through the first run's keys: a frame
        // missing there could not pass the starting value.
        for (const Figures& run : runs) best = std::min(best, run.contains(key) ? run.at(key) : 0);
        // From the first run alone, pauses included.
        combined["worstSingleMs"] = std::max(combined["worstSingleMs"], value);
        if (best <= combined["worstRulesFrameMs"]) continue;
        combined["worstRulesFrameMs"] = best;
        combined["worstRulesFrame"] = std::stod(key.substr(kFramePrefix.size()));
    }
    // Runs of different length would have compared unrelated frames under one number.
    if (std::ranges::any_of(runs, [&](const Figures& run) { return run.at("frames") != combined["frames"]; })) {
        throw std::runtime_error("the play-through did not repeat");
    }
    return combined;
}

}  // namespace wardsim::bench
