#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/StableStringHash.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class FloatingTextBaseBehaviour;

enum class FloatingTextStyle { Default, Max, Money };

struct FloatingTextCase {
    FloatingTextStyle floatingTextStyle;
    Template floatingTextBehaviour;  // with a FloatingTextBaseBehaviour
    Pool floatingTextPool;
};

// Short-lived texts in the world.
class FloatingTextController : public Singleton<FloatingTextController> {
public:
    std::vector<FloatingTextCase> floatingTextCases;

    void Initialise();

    // Null for a style without a case.
    static FloatingTextBaseBehaviour* SpawnFloatingText(FloatingTextStyle style, std::string_view text, Vec3 position);
    static void SpawnMoneyText(int amount, Vec3 position);  // "+amount"
    static int32_t GetHash(std::string_view textStyleName) { return StableStringHash(textStyleName); }
};

}  // namespace wardsim
