// Shows and hides the pages by their class. It sits on the main canvas, beside its Canvas and CanvasScaler.
//
// The main page is the first of `pages`: it is shown at the start, and its input is the game's. The interface reaches
// it as GamePage<UIGame>(); the rules never do, and tell it what happened through their events.
#pragma once

#include <typeindex>
#include <vector>

#include "core/UIPage.h"
#include "platform/scene/Event.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class Camera;
class CanvasScaler;
class CurrenciesUIController;
class CurrencyCloud;

class UIController : public Singleton<UIController> {
public:
    std::vector<Ref<UIPage>> pages;  // the main page first
    Ref<CurrencyCloud> currencyCloud;
    Ref<CurrenciesUIController> counters;  // the main page's

    void Initialise();
    void InitialisePages();

    // All of these throw for a class that has no page.
    template <class T>
    static T& GetPage() {
        return static_cast<T&>(GetPage(typeid(T)));
    }
    template <class T>
    static void ShowPage() {
        ShowPage(typeid(T));
    }
    template <class T>
    static void HidePage(Action onPageClosed = {}) {
        HidePage(typeid(T), std::move(onPageClosed));
    }
    static UIPage& GetPage(std::type_index pageClass);
    static void ShowPage(std::type_index pageClass);
    static void HidePage(std::type_index pageClass, Action onClosed = {});  // replaces a pending callback
    static void ResetPages();

    static void OnPageOpened(UIPage& page);
    static void OnPageClosed(UIPage& page);
    static Event<UIPage&, std::type_index>& OnPageOpenedEvent();
    static Event<UIPage&, std::type_index>& OnPageClosedEvent();

    // The main page, as the class that the interface defines it with.
    template <class Page>
    static Page& GamePage() {
        return static_cast<Page&>(*Instance().gamePage);
    }
    static CurrenciesUIController* Counters() { return Instance().counters; }
    static void SetGameUIInputState(bool enabled);
    static Canvas& MainCanvas() { return *Instance().mainCanvas; }
    static CanvasScaler& GetCanvasScaler() { return *Instance().canvasScaler; }

    static bool IsTablet() { return Instance().isTablet; }
    static float GetDeviceDiagonalSizeInInches();

    // Where a point beside the target is on the screen, in pixels, even when it is behind the camera.
    static Vec3 FixUIElementToWorld(const Object& target, Vec3 offset);

    static void TakeInfiniteMoney();

private:
    Ref<Canvas> mainCanvas;
    Ref<CanvasScaler> canvasScaler;
    Ref<Camera> mainCamera;
    Ref<UIPage> gamePage;
    Action localPageClosedCallback;
    bool isTablet = false;
};

}  // namespace wardsim
