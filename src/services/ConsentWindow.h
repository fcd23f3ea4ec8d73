#pragma once

#include <string>

#include "platform/scene/Singleton.h"

namespace wardsim {

// The privacy choice. It starts hidden, and outlives the loading screen so that the settings can open it.
class ConsentWindow : public Singleton<ConsentWindow> {
public:
    Ref<Object> panel;
    std::string privacyPolicyUrl;

    void Show() const { panel->SetActive(true); }
    void Hide() const { panel->SetActive(false); }
    void Accept() const;
    void Decline() const;
    void OpenPrivacyPolicy() const;

private:
    void OnCreate() override;
};

}  // namespace wardsim
