// An upgrade is a list of stages and a saved level that selects one of them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Currency.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Event.h"

namespace wardsim {

// Real types count from 0 without gaps, because UpgradeTypeName uses the value as an index into
// the table below; None stays outside it.
enum class UpgradeType { None = -1, PlayerMovementSpeed, PlayerStrength, PlayerPickUpTime, NurseSpeed, NurseService };

inline constexpr std::array<std::string_view, 5> kUpgradeTypeNames{"PlayerMovementSpeed", "PlayerStrength",
                                                                   "PlayerPickUpTime", "NurseSpeed", "NurseService"};
static_assert(NamesMatch<UpgradeType>(kUpgradeTypeNames));
std::string_view UpgradeTypeName(UpgradeType type);

struct BaseUpgradeStage {
    int price = 0;
    Currency::Type currencyType = Currency::Type::Money;
    Name previewSprite;
    bool isPremium = false;
    Name premiumPreviewSprite;

    void OverrideUpgradePrice(int value) { price = value; }
};

struct UpgradeSavableObject : ISaveObject {
    int upgradeLevel = 0;
    void Fields(JsonFields& field) override { field("upgradeLevel", upgradeLevel); }
};

// Derived classes supply the stages. UpgradesCount and FindStage must agree: each level from 0 to
// UpgradesCount() - 1 needs a stage, since the clamp relies on the one and CurrentStage on the
// other.
class BaseUpgrade {
public:
    virtual ~BaseUpgrade() = default;

    UpgradeType upgradeType = UpgradeType::None;
    std::string title;
    Name icon;
    Event<> onUpgraded;

    virtual int UpgradesCount() const = 0;
    virtual const BaseUpgradeStage* FindStage(int level) const = 0;  // null outside the stages

    // Needs SetSave first: the pointer is null until then.
    int UpgradeLevel() const { return save->upgradeLevel; }
    void SetUpgradeLevel(int level);  // clamped to the stages; tells nobody
    // Levels count from 0, so with 5 stages level 4 is the last: 4 + 1 >= 5. With no stages this
    // is true as well.
    bool IsMaxedOut() const { return UpgradeLevel() + 1 >= UpgradesCount(); }
    // Dereferences without a test, so the level has to be one that FindStage knows.
    const BaseUpgradeStage& CurrentStage() const { return *FindStage(UpgradeLevel()); }
    // Null at the last stage.
    const BaseUpgradeStage* NextStage() const { return FindStage(UpgradeLevel() + 1); }
    int GetUpgradeCost(int level) const;  // -1 outside the stages
    Name GetPreviewImage(int level) const;

    void UpgradeStage();  // the buyer pays first
    void ResetUpgrade();
    void TestMaxUpgrade();
    void TestInfo() const;
    // Raises both events without touching the level or the save.
    void InvokeOnUpgraded();

    void SetSave(UpgradeSavableObject& bound);

private:
    void MoveTo(int level);

    // Not owned: SetSave keeps the address, so the bound object must outlive its use here.
    UpgradeSavableObject* save = nullptr;
};

namespace UpgradesEventsHandler {
Event<UpgradeType, BaseUpgrade&>& OnUpgraded();
}

}  // namespace wardsim
