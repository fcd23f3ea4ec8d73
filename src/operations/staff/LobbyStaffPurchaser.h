#pragma once

#include "operations/HoldToFill.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "world/IPurchaseObject.h"

namespace wardsim {

class PurchaseAreaBehaviour;

// A pad in the lobby that hires the receptionist or the cloth washer for a video. It takes no money. It shows and
// binds its pad by itself while its member is on offer, so the pad is a child and this object stays active.
class LobbyStaffPurchaser final : public HoldToFill, public IPurchaseObject {
public:
    LobbyStaffPurchaser() { fillSpeed = 3; }

    LobbyStaffType lobbyStaffType = LobbyStaffType::Receptionist;
    Ref<PurchaseAreaBehaviour> purchaseAreaBehaviour;
    Ref<Object> fakeStaff;  // where the new member appears and walks in from
    int starsGrantedAmount = 0;
    Currency::Type priceCurrencyType = Currency::Type::Money;
    int priceAmount = 0;
    PadCaption caption;

    void Initialize();
    void Initialize(Vec3 scale);

    // Each acts once in a run, whichever hire asks.
    static void OpenPurchaseZones();
    static void UnlockVaccination();

    bool IsOpened() const override { return false; }
    Currency::Type PriceCurrencyType() const override { return priceCurrencyType; }
    int PriceAmount() const override { return priceAmount; }
    int PlacedCurrencyAmount() const override { return placedCurrencyAmount; }
    Object& Transform() const override { return GetObject(); }
    PadCaption Caption() const override { return caption; }
    void PlaceCurrency(int /*amount*/) override {}
    void OnPurchaseCompleted() override;
    void OnPlayerEntered(PlayerBehavior& /*player*/) override { StartFilling(); }
    void OnPlayerExited(PlayerBehavior& /*player*/) override { StopFilling(); }

private:
    void OnStart() override;
    void OnReward() override { OnPurchaseCompleted(); }
    void ShowWhileOnOffer();
    void Hire();

    int placedCurrencyAmount = 0;
    Tween hiring;
};

}  // namespace wardsim
