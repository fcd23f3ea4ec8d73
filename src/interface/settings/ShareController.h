#pragma once

#include <string>

#include "platform/scene/Singleton.h"

namespace wardsim {

struct ShareSettings {
    bool isShareEnabled = false;
    std::string shareMessage;
};

// Hands a message to the device's share sheet, one share at a time.
class ShareController final : public Singleton<ShareController> {
public:
    // The instance from the start: the settings column asks about it when it is created.
    explicit ShareController(ShareSettings settings) : shareData(std::move(settings)) { BecomeInstance(); }

    static const ShareSettings& ShareData() { return Instance().shareData; }
    static void ShareMessage();
    void CallSocialShareRoutine();  // holds shares back for a second

private:
    void OnApplicationFocus(bool focused) override { isFocus = focused; }
    Sequence Share();

    ShareSettings shareData;
    SequenceHandle sharing;
    bool isFocus = true;
};

}  // namespace wardsim
