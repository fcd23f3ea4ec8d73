// A play-through: the real game with no window, played by the autoplayer and watched by the invariants, over as many
// runs as it is killed or quit. It goes on from whatever save is in the data folder.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Headway.h"
#include "autoplay/Temperament.h"
#include "platform/host/App.h"
#include "platform/scene/Template.h"

namespace wardsim {
class Screenshot;
}

namespace wardsim::autoplay {

class Hospital;
class ScreenWidgets;

struct Options {
    std::string dataFolder;
    uint64_t seed = 1;
    std::string until;  // a milestone: "tutorial", "first-hire", "zone:N" or "complete"; empty plays out the time
    double minutes = 600;
    int fps = 60;
    Videos videos = Videos::Never;
    Style style = Style::Careful;
    double killEvery = 0;     // mean game seconds between kills; 0 never kills
    double sigkillEvery = 0;  // the same, of a child process killed for real
    bool lowMemory = false;
    bool standsStill = false;  // the player only watches
    Vec2 screenSize{540, 960};
    std::string shotsFolder;
    bool watchesWidgets = false;   // for widgets that overlap, are cut, cover a price or have too small a text
    float minimumText = 0;         // in units of the screen's canvas, if the widgets' texts are watched too
    std::vector<Template> scenes;  // the game's, unless another level is given
    int announceTo = -1;  // a descriptor: every frame's progress goes there as a line, for whoever may kill the run

    Function<void(const std::string&)> onProgress;
    Function<void(App&, float frameTime)> runFrame;  // in place of App::Frame, to time it
    Function<void(int kills)> afterSigkill;          // what befalls the files before the game starts again
};

struct Report {
    bool reached = false;
    double gameMinutes = 0;
    double wallSeconds = 0;
    int purchases = 0;
    double longestGapSeconds = 0;  // between two purchases
    int patientsTreated = 0;
    int videosWatched = 0;
    int kills = 0;
    int killsDuringWrites = 0;    // that left a write of the save unfinished
    double worstLossSeconds = 0;  // of play that a kill undid
    int errorsLogged = 0;
    std::vector<std::string> violations;
    std::vector<std::string> widgetFaults;                   // each the first time it lasts
    std::string jam;                                         // where the game stopped going on, and what stopped
    std::map<std::string, double> longestWaits;              // seconds without each kind of headway, while it applied
    std::vector<std::pair<std::string, double>> milestones;  // in game minutes
    uint64_t stateHash = 0;

    bool IsClean() const { return reached && jam.empty() && violations.empty() && errorsLogged == 0; }
    std::optional<double> Milestone(std::string_view name) const;
    std::string ToJson() const;
};

class Playthrough {
public:
    explicit Playthrough(Options options);
    ~Playthrough();

    // To the goal or the time limit; then the game is quit.
    Report Play();

    // For those who interfere: one frame at a time.
    void Step();
    void Kill();
    void QuitAndRestart();
    const Hospital* GetHospital() const;  // null until the run's level has started
    const Report& GetReport() const { return report; }

private:
    struct Run;

    void StartRun();
    void Observe();
    void ObservePurchases(const Hospital& hospital);
    void LookForHeadway();
    void Announce();
    void Announce(const std::string& line) const;
    void AnnounceWrites();
    uint64_t SavedFile() const;
    void Reach(const std::string& milestone);
    void Violate(const std::string& violation);
    void Say(const std::string& line) const;
    void Shoot(const std::string& name);
    void LookAtWidgets();

    Options options;
    Temperament temperament;
    Report report;
    std::unique_ptr<Screenshot> screenshot;
    std::unique_ptr<ScreenWidgets> screenWidgets;
    double nextWidgetLook = 0;
    std::unique_ptr<Run> run;
    int runCount = 0;
    int shotCount = 0;
    int errorsBefore;
    int announcedErrors = 0;
    Headway headway;
    double nextHeadwayLook = 0;
    std::vector<bool> everBought;
    double lastPurchaseTime = 0;
};

}  // namespace wardsim::autoplay
