/*
 * Builds the gear button and the column of five entries that belongs to it. Each entry is a
 * component on its own button, which handles the click and is listed in the panel's
 * settingsButtons in the order of the calls. The buttons are all made at the same spot, and the
 * panel is given the spacing and the animation to lay them out with. The gear and the back key
 * both lead to SettingsPanel::SettingsButton.
 */
#include "interface/RateUsController.h"
#include "interface/UIGame.h"
#include "interface/settings/SettingsButtons.h"
#include "interface/settings/SettingsPanel.h"
#include "interface/settings/ShareController.h"
#include "platform/base/Assets.h"
#include "scenes/interface/Pages.h"
#include "scenes/interface/Widgets.h"

namespace wardsim {
namespace {

using namespace Kit;
using namespace Widgets;

// A 128-unit button plus a gap of 14.
constexpr float kButtonSpacing = 142;

template <class Kind>
Kind& AddButton(SettingsPanel& panel, Name name, Name color, Name icon) {
    Button& button = IconButton(panel, Centred(Vec2(kTouchSize)), color, icon);
    auto& entry = button.GetObject().Add<Kind>();
    Bind(button, name, entry, &Kind::OnClick);
    panel.settingsButtons.emplace_back(entry);
    return entry;
}

template <class Kind>
void AddToggle(SettingsPanel& panel, Name name, Name on, Name off) {
    SettingsToggleButton& toggle = AddButton<Kind>(panel, name, "teal", on);
    // IconButton's one child is the icon, so the toggle works on that and leaves the teal face
    // alone.
    toggle.imageRef = toggle.GetObject().Child(0).Get<Image>();
    toggle.activeSprite = on;
    toggle.disableSprite = off;
}

}  // namespace

void BuildSettingsColumn(UIGame& page, Object& safeArea) {
    const Data links = Assets::Load("links.json");
    page.GetObject().Add<ShareController>(ShareSettings{
        links["shareEnabled"].AsBool(), links["shareMessage"].AsText() + " " + RateUsController::StoreUrl()});

    // The column is not under the button, which is hidden at times: that would cut its animation short.
    const Place corner = At(kTopLeft, {90, -96}, Vec2(kTouchSize));
    Object& column = Box(safeArea, corner, "Settings Column").GetObject();
    auto& panel = column.Add<SettingsPanel>();
    panel.backKey = column.Add<BackKey>();
    panel.backKey->onBack = [&panel] { panel.SettingsButton(); };
    panel.panelPosition = {0, -kButtonSpacing};
    panel.elementSpace = kButtonSpacing;
    panel.settingsAnimation = std::make_unique<SettingsScaleAnimation>();
    panel.settingsAnimation->showEasing = Ease::BackOut;
    panel.settingsAnimation->hideEasing = Ease::BackIn;
    // Runs from the gear at 0 to the fifth entry at -5 * 142 = -710: the centre is -355, and the
    // height of about 880 reaches 85 past both. Adding or removing an entry means changing both
    // factors.
    panel.mainRect.rect = Pill(column, At({0, -2.5f * kButtonSpacing}, {156, 6.2f * kButtonSpacing})).GetObject();
    panel.mainRect.rect->SetLocalScale(0);

    AddToggle<SettingsSoundToggleButton>(panel, "Sound", "icon/sound", "icon/soundOff");
    AddToggle<SettingsVibrationToggleButton>(panel, "Vibration", "icon/vibration", "icon/vibrationOff");
    AddButton<ShareButton>(panel, "Share", "orange", "icon/share");
    AddButton<SettingsGDPRButton>(panel, "Privacy Choice", "purple", "icon/shield");
    AddButton<SettingsLinkButton>(panel, "Privacy Policy", "purple", "icon/info").url = page.PrivacyPolicyUrl();

    // Added after the column, so that it lies over the top end of the pill.
    Button& gear = IconButton(safeArea, corner, "blue", "icon/gear");
    page.Build().settingsBtn = Bind(gear, "Settings", panel, &SettingsPanel::SettingsButton).GetObject();
}

}  // namespace wardsim
