/*
 * Answers what the game puts on the screen, with taps of a thumb shared with the autoplayer. Step
 * looks at intervals: FindShown names the thing that has the attention, a new name first waits out
 * the reading time, and Answer then taps at intervals until nothing is found. The names are plain
 * strings on which FindShown and Answer must agree. A name that Answer has no branch for, or whose
 * button is not up yet, falls through to the cash, refill and zone money offers and then to a way
 * out.
 */
#include "autoplay/Dialogs.h"

#include "core/UIController.h"
#include "interface/ClaimVIPBehaviour.h"
#include "interface/UIGame.h"
#include "interface/UIRateUs.h"
#include "interface/UISecretaryWindow.h"
#include "interface/hr/DoctorUIPanel.h"
#include "interface/hr/UpgradeUIPanel.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/VideoCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "player/FloatingJoystick.h"

namespace wardsim::autoplay {
namespace {

constexpr double kLookInterval = 0.1;
constexpr double kReadingTime = 0.9;
constexpr double kTapInterval = 0.4;

// Gives the first live row that passes the test, or null, on which the caller waits for its next
// turn.
template <class Row, class Test>
const PurchaseRow* FindRow(const UISecretaryWindow& window, Test isWanted) {
    std::vector<Row*> rows;
    window.GetObject().CollectInChildren(rows);
    const auto row = std::ranges::find_if(rows, [&](const Row* r) { return r->IsLive() && isWanted(*r); });
    return row != rows.end() ? *row : nullptr;
}

}  // namespace

Dialogs::Dialogs(Thumb& thumb, Temperament& temperament) : thumb(thumb), temperament(temperament) {
    // Collected once, so Find knows only the buttons that exist now; it skips references that have
    // become null.
    for (Button* button : Scenes::FindAll<Button>()) buttons.emplace_back(button);
}

Button* Dialogs::Find(Name name) const {
    const auto found =
        std::ranges::find_if(buttons, [name](const Button* b) { return b && b->GetObject().name == name; });
    return found != buttons.end() ? found->Get() : nullptr;
}

bool Dialogs::IsUp(Name name) const {
    const Button* button = Find(name);
    return button && button->IsLive() && PointerRouter::TapPoint(*button);
}

bool Dialogs::IsPopupWaiting() {
    return UIController::GamePage<UIGame>().IsLevelUpPopupShown() ||
           UIController::GetPage<UIRateUs>().IsPageDisplayed();
}

bool Dialogs::Step(const Errand* errand) {
    // Between looks the last answer stands, so the player may stay still for up to 0.1 s after a
    // dialog has gone.
    if (temperament.seconds < nextLook) return !shown.empty();
    nextLook = temperament.seconds + kLookInterval;

    if (const std::string_view now = FindShown(errand); now != shown) {
        shown = now;
        nextTap = temperament.seconds + kReadingTime;
        // Drawn once for each new thing shown. Were the 0.3 drawn at each tap, six taps in 2.4 s
        // would close about 88 of 100 videos.
        willCloseVideo =
            temperament.videos == Videos::Never || (temperament.videos == Videos::Flaky && temperament.Chance(0.3f));
    }
    if (shown.empty()) return false;
    thumb.Lift();
    if (temperament.seconds >= nextTap) {
        nextTap = temperament.seconds + kTapInterval;
        Answer(errand);
    }
    return true;
}

std::string_view Dialogs::FindShown(const Errand* errand) const {
    const UIGame& page = UIController::GamePage<UIGame>();
    // The order is the priority: the first match hides those below it.
    if (VideoCard::IsOpen()) return "video";
    if (IsUp("Quit Cancel")) return "quit";
    if (page.IsLevelUpPopupShown()) return "level-up";
    if (IsUp("Free Ride Claim")) return "free ride";
    if (UIController::GetPage<UIRateUs>().IsPageDisplayed()) return "rating";
    if (UIController::GetPage<UISecretaryWindow>().IsPageDisplayed()) return "HR window";
    if (IsUp("VIP Claim")) return "VIP bill";
    if (temperament.WantsVideo("cash") && IsUp("Cash Video")) return "cash";
    if (!errand || errand->video.empty()) {  // one video at a time
        if (temperament.WantsVideo("refill") && IsUp("Refill Video")) return "refill";
        if (temperament.WantsVideo("zone money") && IsUp("Zone Money Video")) return "zone money";
    }
    // A joystick that is live, not in use and yet nowhere to be found is taken as covered;
    // "something" leads Answer to its last branch.
    return page.Joystick()->IsLive() && !page.Joystick()->IsJoystickActive() && !Thumb::FindJoystick() ? "something"
                                                                                                       : "";
}

void Dialogs::Answer(const Errand* errand) {
    if (shown == "video") {
        // Otherwise nothing is tapped and the video plays on, while Step still holds the player's
        // attention.
        if (willCloseVideo) Tap(VideoCard::CloseButton());
    } else if (shown == "quit") {
        Tap(Find("Quit Cancel"));
    } else if (shown == "level-up" && IsUp("Level Up Claim")) {
        // The plain claim is tapped only when the video offer is unwanted or not up.
        if (!TapVideoOffer("Level Up Video", "level-up")) Tap(Find("Level Up Claim"));
    } else if (shown == "free ride") {
        Tap(Find("Free Ride Claim"));
    } else if (shown == "rating" && IsUp("Rate Close")) {
        Tap(Find("Rate Close"));
    } else if (shown == "HR window") {
        UseHrWindow(errand);
    } else if (shown == "VIP bill") {
        if (!TapVideoOffer("VIP Video", "VIP bill")) Tap(Find("VIP Claim"));
    } else if (!TapVideoOffer("Cash Video", "cash") && !TapVideoOffer("Refill Video", "refill") &&
               !TapVideoOffer("Zone Money Video", "zone money")) {
        DismissAnything();
    }
}

// Returns false before touching anything if the offer is unwanted or not up, so callers can chain
// a fallback.
bool Dialogs::TapVideoOffer(Name button, std::string_view offer) {
    if (!temperament.WantsVideo(offer) || !IsUp(button)) return false;
    temperament.TryVideo(offer);
    Tap(Find(button));
    return true;
}

void Dialogs::Tap(const Button* button) {
    // An erratic player repeats about three in ten taps, and only those where the first succeeded.
    if (thumb.Tap(button) && temperament.IsErratic() && temperament.Chance(0.3f)) thumb.Tap(button);
}

void Dialogs::UseHrWindow(const Errand* errand) {
    const auto& window = UIController::GetPage<UISecretaryWindow>();
    const Purchase* wanted = errand && errand->purchase ? &*errand->purchase : nullptr;
    const bool isHire = wanted && wanted->kind == Purchase::Kind::Hire;
    // A hire is sold only in its own zone's window, an upgrade in that of any zone. Without an
    // unbought purchase on the errand, nothing is sold here.
    const bool isSoldHere = wanted && !wanted->IsBought() &&
                            (isHire ? wanted->zone == window.GetZone() : wanted->kind == Purchase::Kind::Upgrade);
    const bool byVideo = isSoldHere && !errand->video.empty();
    // Leaves when there is nothing to buy or it cannot be had: at a price of 500, 499 in hand
    // leaves and 500 stays.
    if (!isSoldHere || (byVideo ? !temperament.WantsVideo(errand->video) : wanted->Price() > Hospital::Money())) {
        const std::optional<Vec2> outside = Thumb::FindJoystick();
        return outside ? thumb.Tap(*outside) : DismissAnything();
    }

    const int tab = isHire ? UISecretaryWindow::kTabHire : UISecretaryWindow::kTabUpgrades;
    // One tap a turn: the row is looked for on the next one, when the tab has had time to change.
    if (window.CurrentTab() != tab) return Tap(window.tabs[tab].tabImage->GetObject().FindInParents<Button>());
    const PurchaseRow* row =
        isHire ? FindRow<DoctorUIPanel>(window, [&](const auto& r) { return r.GetVacancy().id == wanted->index; })
               : FindRow<UpgradeUIPanel>(window, [&](const auto& r) { return &r.Upgrade() == wanted->upgrade; });
    if (!row) return;
    const Button& button = *(byVideo ? *row->adsButtonObject : row->buttonImage->GetObject()).FindInParents<Button>();
    // The row's button cannot be tapped where it is, so whatever may be in the way goes first.
    if (!PointerRouter::TapPoint(button)) return DismissAnything();
    if (byVideo) temperament.TryVideo(errand->video);
    Tap(&button);
}

// What a stray tap has opened, or what lies over the thing it wanted: tries a way out.
void Dialogs::DismissAnything() {
    // Searches the scenes afresh, so buttons made after construction are found too, and stops at
    // the first tap that succeeds.
    for (const Button* button : Scenes::FindAll<Button>()) {
        const std::string& name = button->GetObject().name.Text();
        const bool isWayOut = name.ends_with("Close") || name.ends_with("Cancel") || name.ends_with("Accept");
        if (isWayOut && thumb.Tap(button)) return;
    }
}

}  // namespace wardsim::autoplay
