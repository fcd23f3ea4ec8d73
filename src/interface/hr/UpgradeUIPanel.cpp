/*
 * Shows how far one upgrade has come and sells its next stage for money, a ticket or a watched
 * video. Each way of paying ends in UpgradeStage, and none of them redraws the row directly.
 * Analytics events are sent for the money and video buttons, and just for the titles that
 * EventName knows.
 */
#include "interface/hr/UpgradeUIPanel.h"

#include <fmt/core.h>

#include "core/BaseUpgrade.h"
#include "core/CurrenciesController.h"
#include "core/Offers.h"
#include "core/Sounds.h"
#include "interface/UISecretaryWindow.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Analytics.h"
#include "world/Zone.h"

namespace wardsim {

void UpgradeUIPanel::Initialise(UISecretaryWindow& owner, BaseUpgrade& sold) {
    window = owner;
    // Kept as a plain pointer, so the upgrade must outlive its use by this row.
    upgrade = &sold;
    NameButtons(sold.title);
    nameText->SetText(sold.title);
    iconImage->sprite = sold.icon;
    Redraw();
}

void UpgradeUIPanel::Redraw() {
    if (const BaseUpgradeStage* next = upgrade->NextStage()) {
        ShowButtons(next->price);
    } else {
        HideButtons();
    }
    maxObject->SetActive(upgrade->IsMaxedOut());
    // Levels count from 0 but are shown from 1: level 1 with an UpgradesCount of 5 reads "LVL 2"
    // and fills 0.4 of the bar.
    const int shownLevel = upgrade->UpgradeLevel() + 1;
    levelText->SetText(fmt::format("LVL {}", shownLevel));
    levelFill->fillAmount = static_cast<float>(shownLevel) / static_cast<float>(upgrade->UpgradesCount());
    SetAlpha(1);
}

void UpgradeUIPanel::PurchaseButton() {
    if (const std::string event = EventName("MoneySpent"); !event.empty()) Analytics::LogEvent(event);
    const BaseUpgradeStage* next = upgrade->NextStage();
    // The price is checked and charged while next still points at the stage being sold;
    // UpgradeStage comes last.
    if (!next || !CurrenciesController::HasAmount(Currency::Type::Money, next->price)) return;
    SoundPlayer::PlaySound(Sounds::kButton);
    CurrenciesController::Subtract(Currency::Type::Money, next->price);
    upgrade->UpgradeStage();
}

void UpgradeUIPanel::PurchaseSkipItButton() {
    // Checked in this order so that a maxed-out upgrade does not use up a ticket.
    if (upgrade->IsMaxedOut() || !Offers::SpendTicket()) return;
    SoundPlayer::PlaySound(Sounds::kButton);
    upgrade->UpgradeStage();
}

void UpgradeUIPanel::PurchaseAdButton() {
    if (const std::string event = EventName("Ad"); !event.empty()) Analytics::SendToBoth(event);
    if (upgrade->IsMaxedOut()) return;
    Offers::WatchVideo(*this, [this] {
        // Checked again because the last stage may have been bought while the video played.
        if (!upgrade->IsMaxedOut()) upgrade->UpgradeStage();
    });
}

// Matches the title exactly, so renaming an upgrade silences its events. "Doctor Speed" paid by
// "Ad" gives Room_3_DoctorSpeed_Ad in room 3 and HR_DoctorSpeed_Ad in the lobby.
std::string UpgradeUIPanel::EventName(std::string_view payment) const {
    constexpr std::pair<std::string_view, std::string_view> kReported[] = {
        {"Doctor Speed", "DoctorSpeed"}, {"Doctor Strength", "DoctorStrength"}, {"Pick Up Speed", "DoctorPickup"}};
    const int zoneId = window->GetZone()->Id();
    for (const auto& [title, name] : kReported) {
        if (title != upgrade->title) continue;
        return zoneId == Zone::kLobby ? fmt::format("HR_{}_{}", name, payment)
                                      : fmt::format("Room_{}_{}_{}", zoneId, name, payment);
    }
    return {};
}

}  // namespace wardsim
