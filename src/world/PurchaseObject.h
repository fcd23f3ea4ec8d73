// The state and pad handling that everything for sale shares. A derived class adds OnPurchaseCompleted.
//
// Pads are pooled, so an owner never stores one: it asks Pad(), which is null from the moment the pad is released or
// serves someone else. A stale owner therefore cannot block, move or hide another's pad.
#pragma once

#include <optional>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "world/IPurchaseObject.h"
#include "world/PadKind.h"
#include "world/SaveRecords.h"

namespace wardsim {

class PurchaseAreaBehaviour;

class PurchaseObject : public Component, public IPurchaseObject {
public:
    bool IsOpened() const override { return isOpened; }
    Currency::Type PriceCurrencyType() const override { return priceCurrencyType; }
    int PriceAmount() const override { return priceAmount; }
    int PlacedCurrencyAmount() const override { return placedCurrencyAmount; }
    Object& Transform() const override { return GetObject(); }
    PadCaption Caption() const override { return caption; }
    void PlaceCurrency(int amount) override;
    bool IsUnlocked() const { return isUnlocked; }

    // What the pad offers and where it lies, from this object, with its rotation in degrees (zero lies flat and reads
    // from the camera) and its size in canvas units. The level's builder sets these.
    void SetPrice(int amount, Currency::Type currency = Currency::Type::Money) {
        priceAmount = amount;
        priceCurrencyType = currency;
    }
    void SetCaption(PadCaption shown) { caption = std::move(shown); }
    void SetPadPlace(Vec3 position) { purchaseZonePosition = position; }
    Vec3 PadPlace() const { return purchaseZonePosition; }

    // As a save leaves it: whether it is bought, whether it may be bought, and what has been paid towards it.
    void SetOpened(bool opened) { isOpened = opened; }
    void SetUnlocked(bool unlocked) { isUnlocked = unlocked; }
    void SetPlaced(int amount) { placedCurrencyAmount = amount; }

    // Set isUnlocked, and unblock or block the pad if there is one.
    virtual void Unlock();
    virtual void Lock();

    PurchaseAreaBehaviour* Pad() const;
    bool HasHadPad() const { return hasHadPad; }  // in this run; stays true after the purchase

protected:
    int placedCurrencyAmount = 0;
    bool isOpened = false;
    bool isUnlocked = false;

    // Releases the previous pad, then takes and shows a station pad at purchaseZonePosition, blocked unless unlocked.
    // A null colour keeps the template's border.
    PurchaseAreaBehaviour& OfferPad(PadKind kind, std::optional<Color> border, bool animation);

    // The same in steps, for other placements: TakePad releases the previous pad and gives one that is active but not
    // yet placed. Initialise it for this object before anything else asks for Pad().
    PurchaseAreaBehaviour& TakePad(PadKind kind);
    void PlacePad(PurchaseAreaBehaviour& taken, Vec3 position) const;  // with this object's rotation and size
    void UseScenePad(PurchaseAreaBehaviour& scenePad);                 // one that is not pooled

    void ReleasePad(bool animation);  // does nothing without a pad

    // From any of the records that hold a purchase.
    void LoadPurchase(const auto& save) {
        placedCurrencyAmount = save.placedCurrencyAmount;
        isOpened = save.isOpened;
    }
    PurchaseSave SavePurchase() const { return {0, placedCurrencyAmount, isOpened}; }

private:
    Currency::Type priceCurrencyType = Currency::Type::Money;
    int priceAmount = 0;
    PadCaption caption;
    Vec3 purchaseZonePosition{0};
    Vec3 purchaseZoneRotation{0};

    Ref<PurchaseAreaBehaviour> pad;
    bool hasHadPad = false;
};

}  // namespace wardsim
