/*
 * Shows one place on a zone's roster as hired, for sale or locked, and sells it for money, a
 * ticket or a watched video. The three payment methods check that the place is open, take their
 * payment and end in Vacancy::Fill, which carries out the hire. What the row shows is derived from
 * the Vacancy whenever Redraw runs, so Redraw is needed after the roster changes.
 */
#include "interface/hr/DoctorUIPanel.h"

#include <fmt/core.h>

#include "core/CurrenciesController.h"
#include "core/Offers.h"
#include "core/SaveController.h"
#include "core/Sounds.h"
#include "interface/UISecretaryWindow.h"
#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/LobbyStaffPurchaser.h"
#include "operations/staff/NursePurchaseOnGround.h"
#include "operations/staff/NurseSettings.h"
#include "operations/staff/NurseZoneSettings.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Analytics.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr int kReceptionistStars = 4;

// Meant for lobby settings: a role other than Registration counts as the cloth washer.
LobbyStaffType LobbyMember(const NurseSettings& settings) {
    return settings.role == Item::Type::Registration ? LobbyStaffType::Receptionist : LobbyStaffType::ClothWasher;
}

std::string RoomEventName(const NurseSettings& settings, int id, std::string_view payment) {
    return fmt::format("Room_{}_NurseHire{}_{}", settings.roomNo, id + 1, payment);
}

}  // namespace

const NurseSettings& DoctorUIPanel::Vacancy::Settings() const { return zone->Roster().nurseSettings.at(id); }

// In a treatment room the count of opened nurses decides. With 2 opened, ids 0 and 1 are filled, 2
// is next and 3 is locked. In the lobby the hire is recorded per staff type, so an unfilled place
// is next at once and no row is locked.
bool DoctorUIPanel::Vacancy::IsFilled() const {
    return zone->IsLobby() ? LobbyStaff::IsHired(LobbyMember(Settings())) : id < zone->Roster().OpenedNurses();
}

bool DoctorUIPanel::Vacancy::IsNext() const {
    return zone->IsLobby() ? !IsFilled() : id == zone->Roster().OpenedNurses();
}

// The two lobby roles have names of their own; other roles are named by room, with the id counted
// from 1.
std::string DoctorUIPanel::Vacancy::EventName(std::string_view payment) const {
    if (Settings().role == Item::Type::Registration) return fmt::format("HR_Receptionist_{}", payment);
    if (Settings().role == Item::Type::PickClothes) return fmt::format("HR_ClothWasher_{}", payment);
    return RoomEventName(Settings(), id, payment);
}

// Takes no payment, so callers must have charged for the place and checked IsNext first.
void DoctorUIPanel::Vacancy::Fill(UISecretaryWindow& window) const {
    SaveController::MarkAsSaveIsRequired();
    if (!zone->IsLobby()) {
        window.OnNursePurchased(*zone, /*isRegistrar=*/false);
        if (zone->NursePad()) zone->NursePad()->CheckIfAllNurseUnlocked();
        return;
    }

    const bool isReceptionist = LobbyMember(Settings()) == LobbyStaffType::Receptionist;
    // Recorded before the window is told, so that IsFilled already answers true during
    // OnNursePurchased.
    LobbyStaff::MarkHired(LobbyMember(Settings()));
    window.OnNursePurchased(*zone, isReceptionist);
    if (isReceptionist) {
        if (LevelTutorialBehaviour* tutorial = LevelController::CurrentLevel()->levelTutorialBehaviour) {
            tutorial->DisableReceptionistTutorialText();
        }
        LevelUpManager::Current().UpdateCurrentStars(kReceptionistStars, true);
    }
    LobbyStaffPurchaser::OpenPurchaseZones();
}

// The vacancy must be set before anything reads Settings, which looks the id up in the zone's
// roster and throws if it is out of range.
void DoctorUIPanel::Initialise(UISecretaryWindow& owner, Zone& zone, int id) {
    window = owner;
    vacancy = {zone, id};
    const NurseSettings& settings = vacancy.Settings();
    NameButtons(fmt::format("Hire {}", id + 1));
    nameText->SetText(settings.title);
    designation->SetText(Item::TypeName(settings.role));
    iconImage->sprite = settings.preview;
    Redraw();
}

void DoctorUIPanel::Redraw() {
    if (vacancy.IsNext()) {
        ShowButtons(vacancy.Settings().price);
    } else {
        HideButtons();
    }
    hiredObject->SetActive(vacancy.IsFilled());
    lockedObject->SetActive(!vacancy.IsFilled() && !vacancy.IsNext());
    // This also stops a running fade, so FadeIn has to come after Initialise or Redraw.
    SetAlpha(GetPanelAlpha());
}

float DoctorUIPanel::GetPanelAlpha() const { return vacancy.IsFilled() || vacancy.IsNext() ? 1 : kDimmed; }

void DoctorUIPanel::PurchaseButton() {
    const NurseSettings& settings = vacancy.Settings();
    Analytics::LogEvent(RoomEventName(settings, vacancy.id, "MoneySpent"));
    if (!vacancy.IsNext() || !settings.EnoughMoney()) return;

    CurrenciesController::Subtract(Currency::Type::Money, settings.price);
    vacancy.Fill(*window);
    if (vacancy.zone->IsLobby()) Analytics::LogEvent(vacancy.EventName("MoneySpent"));
    SoundPlayer::PlaySound(Sounds::kButton);
}

void DoctorUIPanel::PurchaseSkipIt() {
    // The order matters: SpendTicket runs only for an open place, so a tap on a filled or locked
    // row costs no ticket.
    if (!vacancy.IsNext() || !Offers::SpendTicket()) return;
    Analytics::LogEvent(vacancy.EventName("SkipItSpent"));
    vacancy.Fill(*window);
    SoundPlayer::PlaySound(Sounds::kButton);
}

void DoctorUIPanel::PurchaseAdButton() {
    Analytics::SendToBoth(vacancy.EventName("Ad"));
    // The vacancy is copied because the row may be given another by the time the video ends. The
    // zone may be gone by then, or the place filled in some other way, so both are checked again
    // before hiring.
    Offers::WatchVideo(*window, [owner = window, watchedFor = vacancy] {
        if (watchedFor.zone && watchedFor.IsNext()) watchedFor.Fill(*owner);
    });
}

}  // namespace wardsim
