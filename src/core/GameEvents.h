// What the hospital says has happened, in its own words. The rules raise these and never call the screen, the
// tutorial, sound, haptics or analytics themselves; those listen. A listener is called in the order it was added, on
// the frame of the raise, so a handler that does what a rule used to do directly keeps its timing.
//
// Add an event here, with a line on when it is raised and what it carries, and list it in docs/architecture.md.
#pragma once

#include <span>

#include "core/Item.h"
#include "core/TutorialStage.h"
#include "platform/base/Name.h"
#include "platform/scene/Event.h"

namespace wardsim {

class Area;
class Level;
class DispenserBuilding;
class IPurchaseObject;
class MoneyStackBehaviour;
class OpenDispensers;
class PurchaseObject;
class PurchaseShop;
class RegistrationCounterBehaviour;
class RewardData;
class RoomBehaviour;
class SecretaryInteractionZone;
class ServiceChairBehaviour;
class TucShopBehaviour;
class VisitorBehaviour;
class Zone;
enum class LobbyStaffType;

// Where the hospital's level stands, each time its stars change.
struct LevelProgress {
    int requiredStars = 0;  // to complete the level; the stars held, at the last level
    int currentStars = 0;
    int currentLevel = 0;
    int starsGranted = 0;       // by the purchase that brought the change
    bool isGrantShown = false;  // the stars fly into the bar
    bool isFirst = false;       // as the level is loaded, with nothing to animate
};

class GameEvents {
public:
    // --- Work done and places opened: the tutorial, effects and analytics listen -------------------------------------

    // The level's save has been applied, before the level decides whether to play the opening.
    Event<Level&> hospitalRestored;
    // The level begins to play: at its start, or once the opening is over.
    Event<Level&> playBegins;

    // The tutorial has entered a stage (the stage, the one before); also when it enters the stage it is at.
    Event<TutorialStage, TutorialStage> tutorialStageReached;

    // The player took a pile's money, after it was counted in.
    Event<MoneyStackBehaviour&> moneyPicked;
    // The player took an item of any kind into the hands.
    Event<Item::Type> itemPicked;
    // The player began hanging a gown on the hanger.
    Event<DispenserBuilding&> clothesHung;
    // The player finished registering a patient at the desk.
    Event<RegistrationCounterBehaviour&> patientRegistered;
    // A patient has sat down at a treatment chair and waits for the treatment.
    Event<VisitorBehaviour&> patientSeated;
    // A patient at the head of the desk's queue gave up waiting while the desk has no receptionist.
    Event<RegistrationCounterBehaviour&> patientWalkedOut;

    // The purchases, each once it has opened what it bought (a zone's own event says where it comes).
    Event<PurchaseShop&> buildingBought;
    Event<RegistrationCounterBehaviour&> counterBought;
    Event<OpenDispensers&> dispenserAreaBought;
    Event<RoomBehaviour&> changingRoomBought;
    Event<ServiceChairBehaviour&> chairBought;
    Event<SecretaryInteractionZone&> hrDeskBought;  // at the end of the purchase

    // A zone is bought: raised first, before it opens.
    Event<Zone&> zoneBought;
    // A zone was put on sale (also at a start, for one still on sale), or it has been bought and has opened.
    Event<Zone&> zoneSaleChanged;
    // An area was put on sale, half a second after it was unlocked.
    Event<Area&> areaOnSale;
    // The lobby shop's pad was offered, once the first room for sale has two chairs.
    Event<TucShopBehaviour&> shopOnSale;
    // The shop keeper set off to fill the shop (after it was bought, and after every refill).
    Event<TucShopBehaviour&> keeperSetOff;

    // A zone of the lobby or the first room set up its HR desk, which waits for the tutorial to offer it.
    Event<Zone&> deskAwaitsOffer;
    // A zone beyond the first for sale has its first chair, and neither it nor its opposite zone an HR desk.
    Event<SecretaryInteractionZone&> deskWanted;
    // The first treatment room is ready for its HR desk: its area is open at a start, or its second chair was bought.
    Event<Zone&> firstRoomEquipped;

    // The first lobby staff pad of the run was paid, before the hire.
    Event<> firstLobbyStaffPaid;
    // A lobby staff member was hired on the lobby's pad.
    Event<LobbyStaffType> lobbyStaffHired;
    // The lobby staff are hired and the first zone for sale is not open: once a run, it is due to be shown.
    Event<Zone&> firstZoneForSaleDue;

    // --- What the screen should show: the main page and its pop-ups listen -------------------------------------------

    // The player may not steer while a scene plays that he should watch: the arrival, a new nurse shown by the
    // camera. Freed afterwards.
    Event<> playerHeld;
    Event<> playerFreed;
    Event<> introStarted;  // the ambulance drives in: the player sees the hospital without controls

    Event<const LevelProgress&> levelProgressed;
    // The level is complete and its reward waits to be claimed: nextLevel, the pictures of what it opens, the money.
    // Raised again, with the same level, if it is still unclaimed when the level is loaded.
    Event<int, std::span<const Name>, int> levelUpDue;

    Event<> zoneMoneyChanged;  // the money lying in the zone that the player is in, or the zone he is in, changed
    Event<MoneyStackBehaviour&> pileDoublingOffered;  // a pile's money may be doubled by a video
    Event<> pileDoublingWithdrawn;
    Event<bool> carryingChanged;  // the player picked something up (true) or has nothing left in his hands (false)

    // The player stands on a pad that a video may open, or has left it, or it opened.
    Event<IPurchaseObject&> openingByVideoOffered;
    Event<> openingByVideoWithdrawn;

    Event<RewardData&> pickupReached;       // the player touches a cash or magnet pickup
    Event<RewardData&, int> cashOffered;    // a cash pickup offers this much money for a video or a ticket
    Event<RewardData&> cashOfferWithdrawn;  // the player left it, or took it
    Event<> freeRideOffered;                // after the first treatment the speed bike is offered for nothing
    Event<> freeRideDeclinable;             // a while later, the offer may be turned down
    Event<> speedBikeLost;                  // the player took flight while riding: the ride ends at once

    Event<VisitorBehaviour&> vipArrived;          // a VIP came in and waits for the player to find him
    Event<VisitorBehaviour&> vipAttended;         // he is sent for treatment, leaves after paying, or is gone
    Event<VisitorBehaviour&, int> vipBillOpened;  // the player is beside a waiting VIP, whose bill is this much
    Event<VisitorBehaviour&> vipBillClosed;       // the player walked away, or the bill is settled

    Event<> registrationTried;      // someone at the desk sets about registering the head of the queue, ready or not
    Event<> receptionistNeeded;     // the lobby's queue has grown long with no receptionist
    Event<> receptionInfoClosed;    // the player left the desk's information box
    Event<int> receptionistSpedUp;  // for this many seconds
    Event<TucShopBehaviour&> shopClosedForRefill;  // its keeper shut it, out of stock, until it is refilled

    Event<Zone&> hrDeskOpened;      // the player stands at a room's desk: its roster may be hired and upgraded
    Event<Zone&> lobbyHirePaid;     // a lobby staff pad is paid for; the hire follows
    Event<Zone&, bool> staffHired;  // a nurse (false) or a receptionist (true) joins the zone's staff

    // --- What is felt: the interface's vibration listens ------------------------------------------------------------

    Event<PurchaseObject&> purchaseCompleted;  // a purchase opens what it bought, as its show begins
    Event<IPurchaseObject&, int> paidIn;       // the player paid this much into a pad, in one step
    // Money was laid on a pile (more than 0) or taken from it (less), by the player's own doing (true) or staff's.
    Event<MoneyStackBehaviour&, int, bool> pileChanged;

    // --- Saving
    // -------------------------------------------------------------------------------------------------------

    Event<> saveFailed;  // a write of the save failed where the one before had not; the game keeps trying
};

// The one set of events of this run.
GameEvents& Happened();

}  // namespace wardsim
