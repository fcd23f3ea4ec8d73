// The builders behind BuildInterface. A page's builder adds a child to the main canvas.
#pragma once

namespace wardsim {

class Object;
class UIGame;
class UIGameOver;
class UIRateUs;
class UISecretaryWindow;

UIGame& BuildMainPage(Object& canvas);
UISecretaryWindow& BuildHrWindow(Object& canvas);
UIRateUs& BuildRateUsPage(Object& canvas);
UIGameOver& BuildGameOverPage(Object& canvas);

// The pieces of the main page. `safeArea` is the page less the screen's notches.
void BuildSettingsColumn(UIGame& page, Object& safeArea);
void BuildLevelBar(UIGame& page, Object& safeArea);
void BuildLevelUpPopup(UIGame& page);
void BuildLevelUpMoney(Object& moneyCounter);
void BuildSideOffers(UIGame& page, Object& safeArea);
void BuildOfferCards(UIGame& page, Object& safeArea);
void BuildPopups(UIGame& page);

}  // namespace wardsim
