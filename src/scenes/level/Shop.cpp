// The lobby's pharmacy: a booth with a counter in front, a shelf behind, and a door at the side for its keeper.
#include <array>

#include "operations/stations/TucShopBehaviour.h"
#include "platform/base/Assets.h"
#include "scenes/level/Doors.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "scenes/templates/MoneyPile.h"
#include "world/DoorBehaviour.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/MoneyStackBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr Vec3 kPadAt{0, 0, -5};
constexpr Vec3 kSiteAt{0, 0, 6.6f};
// Between the counter's blocker, which ends at z 1.4, and the shelf's, which begins at 7.8.
constexpr Vec3 kKeeperAt{0, 0, 3.4f};
constexpr Vec3 kDoorAt{-6.75f, 0, 4.6f};
constexpr float kDoorWidth = 6.4f;
// The keeper leaves its trigger with his very last step, when he has stopped holding the door open.
constexpr float kDoorReach = 3.55f;

// The middle slot must stay first, since the buyers' trigger is centred on it.
constexpr std::array kBuyerSlots{Vec3(0, 0, -3), Vec3(4, 0, -3), Vec3(-4, 0, -3)};
// Centred on the first slot, it reaches 6.2 to each side and back to z -5.2. A buyer who stops 2
// short of a side slot is at most at x 6, and one 2 short in depth is at z -5, so both are still
// inside.
constexpr Vec2 kBuyerTrigger{12.4f, 4.4f};  // a buyer may stop 2 short of the slot

constexpr int kShelfRows = 3;
constexpr int kShelfColumns = 8;
constexpr Vec3 kFirstItemAt{-5.6f, 1.6f, 8.5f};
constexpr Vec3 kRowStep{0, 1.7f, 0.6f};
constexpr Vec3 kColumnStep{1.6f, 0, 0};
constexpr Vec3 kBoxAt = kKeeperAt + kUp * 3.0f;  // where a restock flies from
constexpr std::array kLabels{"orange", "blue", "red", "purple", "teal", "yellow"};

// Fills 24 places, 8 to a row, with each row higher and further back. Items and places are two
// lists in step: the item moves, while the point under the booth keeps where it belongs.
void StockShelf(TucShopBehaviour& shop, Object& booth) {
    Object& stock = booth.AddChild("Stock", kBoxAt);
    for (int i = 0; i < kShelfRows * kShelfColumns; ++i) {
        const int row = i / kShelfColumns;
        const int column = i % kShelfColumns;
        // Neighbours go in twos, and the row shifts the pattern. Item 0 gives 0, an orange bottle;
        // item 8, directly above it, gives 4 + 1 = 5, a yellow box. Without the row, a column
        // would hold 0, 4 and 8, bottles all the way up.
        const int pair = i / 2 + row;
        const Vec3 at = kFirstItemAt + kRowStep * static_cast<float>(row) + kColumnStep * static_cast<float>(column);
        // The stock hangs at the box's place, so that is taken off here to land the item on its
        // shelf.
        Model& item = AddProp(stock, pair % 2 == 0 ? "shopBottle" : "shopBox", at - kBoxAt);
        item.SetSlot("label", Assets::PaletteColor(kLabels[pair % kLabels.size()]));
        shop.shopItemsSet.emplace_back(item.GetObject());
        shop.shopItemsPos.emplace_back(AddPoint(booth, "Shelf place", at));
    }
}

}  // namespace

void BuildShop(const LevelSite& site, Zone& lobby, Object& scenery) {
    const FloorPlan::Lobby& plan = site.plan.lobby;
    Object& object = lobby.GetObject().AddChild("Shop", plan.shop);
    object.SetActive(false);
    auto& shop = object.Add<TucShopBehaviour>();
    shop.SetPrice(site.economy.shop);
    shop.itemPrice = site.economy.shopItem;
    shop.starsGrantedAmount = site.economy.stars.shop;
    shop.SetCaption({"icon/shop", "Shop"});
    shop.SetPadPlace(kPadAt);
    shop.moneyStackBehaviour = AddMoneyPile(object, plan.shopPile - plan.shop);

    // The building site goes under the scenery, since the shop's own object is hidden until it is
    // bought. Its place still counts from the lobby, so the scenery must stand where the lobby
    // does. The blocker is on the sign, not on the shop.
    shop.lockSign = AddProp(scenery, "shopSite", plan.shop + kSiteAt).GetObject();
    Block(*shop.lockSign, {11, 4.4f}, kForward * 1.6f);

    Object& booth = AddProp(object, "shopBooth").GetObject();
    shop.graphicsObject = booth;
    StockShelf(shop, booth);
    Block(object, {14, 2.8f});
    Block(object, {14, 3}, {0, 0, 9.3f});
    // Only the wall across from the door is blocked, at x 6.75. The door's side has no blocker, as
    // it is the keeper's way in.
    Block(object, {0.5f, 7}, {-kDoorAt.x, 0, kDoorAt.z});
    shop.doorBehaviour = AddSwingDoors(AddPoint(booth, "Door", kDoorAt, -90), "shopDoor", kDoorWidth, kDoorReach);

    Object& closedSign = AddProp(booth, "shopClosedSign", {-1, 2.6f, -0.7f}).GetObject();
    closedSign.SetActive(false);
    // The zone sits on the closed sign, so it is hidden along with it at the start.
    shop.interactableZoneBehaviour = closedSign.Add<InteractableZoneBehaviour>();

    shop.staffPosition = AddPoint(object, "Keeper's post", kKeeperAt, kFacingCamera);
    shop.startPosition = AddPoint(object, "Keeper's start", plan.keeperStart - plan.shop);
    for (const Vec3& slot : kBuyerSlots) shop.visitorPos.emplace_back(AddPoint(object, "Buyer slot", slot));
    AddTrigger(object, kBuyerTrigger, kBuyerSlots[0]);
    lobby.Build().shop = shop;
}

}  // namespace wardsim
