#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Function.h"
#include "platform/scene/Component.h"
#include "platform/scene/Pool.h"

namespace wardsim {

class RectTransform;
class Text;

struct FloatingCloudCase {
    std::string name;
    Template prefab;  // one flying icon: an Image
    Name appearAudioClip;
    float cloudRadius = 0;
    Pool pool;  // made at registration
};

// Currency icons that burst out of a widget and fly into a counter, in unscaled time. The page controller holds it.
class CurrencyCloud final : public Component {
public:
    std::vector<FloatingCloudCase> floatingCloudCases;
    Ref<Text> floatingText;

    void Initialise();

    static int32_t StringToHash(std::string_view cloudName);
    static void SpawnCurrency(int32_t hash, RectTransform& source, RectTransform& target, int elementsAmount,
                              std::string_view text, Action onCurrencyHitTarget = {});
    static void FloatingText(std::string_view text, RectTransform& target, Vec2 screenPosition, float fontSize);

private:
    FloatingCloudCase* FindCase(int32_t hash);
    void ShowText(std::string_view text, RectTransform& target, Vec2 screenPosition, float fadeTime) const;
};

}  // namespace wardsim
