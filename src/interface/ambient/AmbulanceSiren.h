/*
 * Runs an endless coroutine from start that lights one lamp at a time.
 */
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

// Flashes its lights one after another.
class AmbulanceSiren final : public Component {
public:
    std::vector<Ref<Object>> sirenLights;

private:
    static constexpr float kFlashSeconds = 0.1f;

    void OnStart() override { Start(Flash()); }

    Sequence Flash() {
        // An empty list ends the loop before the modulo could divide by zero; three lights run 0,
        // 1, 2, 0.
        for (size_t index = 0; !sirenLights.empty(); index = (index + 1) % sirenLights.size()) {
            sirenLights[index]->SetActive(true);
            co_await Seconds(kFlashSeconds);
            sirenLights[index]->SetActive(false);
        }
    }
};

}  // namespace wardsim
