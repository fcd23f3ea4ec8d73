/*
 * Changes an upgrade's saved level and tells listeners. UpgradeStage, ResetUpgrade and
 * TestMaxUpgrade go through MoveTo, which stores the clamped level before raising the upgrade's
 * own event and then the one shared by all upgrades, so listeners read the new level. SetSave must
 * bind a save object first, because the level lives there.
 */
#include "core/BaseUpgrade.h"

#include "core/SaveController.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

namespace wardsim {
namespace {
PerRun<Event<UpgradeType, BaseUpgrade&>> onAnyUpgraded;
}

Event<UpgradeType, BaseUpgrade&>& UpgradesEventsHandler::OnUpgraded() { return *onAnyUpgraded; }

std::string_view UpgradeTypeName(UpgradeType type) {
    // None is -1, which as a size_t lies far outside the table and would make at() throw.
    return type == UpgradeType::None ? "None" : kUpgradeTypeNames.at(static_cast<size_t>(type));
}

void BaseUpgrade::SetSave(UpgradeSavableObject& bound) {
    save = &bound;
    if (FindStage(UpgradeLevel())) return;
    Log::Warning("[Perks]: Perk level is out of range!");
    // Setting the level to itself passes it through the clamp.
    SetUpgradeLevel(UpgradeLevel());
}

void BaseUpgrade::SetUpgradeLevel(int level) {
    // With 5 stages, 7 becomes 4 and -2 becomes 0. The max is outermost, so an upgrade without
    // stages gets 0, not -1.
    save->upgradeLevel = std::max(0, std::min(level, UpgradesCount() - 1));
    SaveController::MarkAsSaveIsRequired();
}

int BaseUpgrade::GetUpgradeCost(int level) const {
    const BaseUpgradeStage* stage = FindStage(level);
    return stage ? stage->price : -1;
}

Name BaseUpgrade::GetPreviewImage(int level) const {
    const BaseUpgradeStage* stage = FindStage(level);
    return stage ? stage->previewSprite : Name();
}

void BaseUpgrade::UpgradeStage() {
    if (!IsMaxedOut()) MoveTo(UpgradeLevel() + 1);
}

void BaseUpgrade::ResetUpgrade() { MoveTo(0); }

void BaseUpgrade::TestMaxUpgrade() { MoveTo(UpgradesCount() - 1); }

void BaseUpgrade::TestInfo() const { Log::Info("{}: {}", UpgradeTypeName(upgradeType), UpgradeLevel()); }

void BaseUpgrade::MoveTo(int level) {
    SetUpgradeLevel(level);
    InvokeOnUpgraded();
}

void BaseUpgrade::InvokeOnUpgraded() {
    onUpgraded();
    (*onAnyUpgraded)(upgradeType, *this);
}

}  // namespace wardsim
