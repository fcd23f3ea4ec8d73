// Swaps a patient's model as its visit goes on: own clothes (None), the gown (Changedclothes), then the look of its
// treatment. Each look is made on first use and kept for the patient object's later visits.
#pragma once

#include <vector>

#include "core/Item.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace wardsim {

struct AfterServiceCharacter {
    Item::Type reqService = Item::Type::None;
    Template characterToInstantiate;
    bool afterTreatmentCharacter = false;  // the model has a BriefcaseHolder
    Ref<Object> clone;                     // once it has been made
};

class ChangeVisitor final : public Component {
public:
    // Each points the patient's animator, and a VIP's briefcase, at the model that it shows.
    void GetRequiredCharacter(Item::Type serviceNeeded);
    void OpenInstantiatedCharacters(Item::Type serviceNeeded);  // a look that has been made
    void ChangeCharacter(AfterServiceCharacter& entry);         // makes the look

    Ref<Object> originalCharacter;  // the model shown now
    std::vector<AfterServiceCharacter> characterToChangeInto;

private:
    AfterServiceCharacter* FindEntry(Item::Type service);
    void Show(const AfterServiceCharacter& entry);
};

}  // namespace wardsim
