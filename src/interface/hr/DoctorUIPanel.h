#pragma once

#include <string>

#include "interface/hr/PurchaseRow.h"

namespace wardsim {

class UISecretaryWindow;
class Zone;
struct NurseSettings;

// A row of the Hire tab. A treatment room hires its rows in order, the lobby in any.
class DoctorUIPanel final : public PurchaseRow {
public:
    // One place on a zone's roster. It stands apart from the row, which may show another zone by the time a video ends.
    struct Vacancy {
        Ref<Zone> zone;
        int id = 0;

        const NurseSettings& Settings() const;
        bool IsFilled() const;
        bool IsNext() const;
        std::string EventName(std::string_view payment) const;
        void Fill(UISecretaryWindow& window) const;
    };

    Ref<Text> designation;
    Ref<Object> hiredObject;
    Ref<Object> lockedObject;

    void Initialise(UISecretaryWindow& owner, Zone& zone, int id);
    void Redraw();
    float GetPanelAlpha() const;
    const Vacancy& GetVacancy() const { return vacancy; }

    void PurchaseButton();
    void PurchaseSkipIt();
    void PurchaseAdButton();

private:
    Ref<UISecretaryWindow> window;
    Vacancy vacancy;
};

}  // namespace wardsim
