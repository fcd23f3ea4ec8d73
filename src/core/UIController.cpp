/*
 * Finds pages by class and takes them through showing and hiding. Initialise caches the components
 * and picks the main page; InitialisePages relies on both, and sets up and hides the pages before
 * it shows the main one. Hiding has two halves: HidePage stores the callback and starts the page's
 * animation, and the page reports its end to OnPageClosed, which turns the canvas off, raises the
 * event and runs the callback. The pages share one callback slot.
 */
#include "core/UIController.h"

#include <stdexcept>

#include "core/CurrenciesController.h"
#include "core/CurrencyCloud.h"
#include "platform/host/App.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

namespace wardsim {
namespace {

// A tablet passes both limits: 2048 by 1536 has an aspect of 1.33 and can be one, while 1920 by
// 1080 has 1.78 and is not, however large.
constexpr float kLeastTabletInches = 6.5f;
constexpr float kMostTabletAspect = 1.7f;
constexpr int kTestMoney = 100000;

PerRun<Event<UIPage&, std::type_index>> onPageOpened;
PerRun<Event<UIPage&, std::type_index>> onPageClosed;

UIPage* FindPage(std::span<const Ref<UIPage>> pages, std::type_index pageClass) {
    for (UIPage* page : pages) {
        // The exact class has to match: a page is not found by the name of its base class.
        if (page && pageClass == typeid(*page)) return page;
    }
    return nullptr;
}

}  // namespace

void UIController::Initialise() {
    BecomeInstance();
    mainCanvas = GetObject().Get<Canvas>();
    canvasScaler = GetObject().Get<CanvasScaler>();
    mainCamera = Camera::Main();

    const Vec2 screen = App::GetDevice().screenSize;
    const float aspect = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    isTablet = GetDeviceDiagonalSizeInInches() > kLeastTabletInches && aspect < kMostTabletAspect;
    canvasScaler->matchWidthOrHeight = isTablet ? 1 : 0;

    for (const Ref<UIPage>& page : pages) page->CacheComponents();
    if (!pages.empty()) gamePage = pages.front();
}

void UIController::InitialisePages() {
    for (const Ref<UIPage>& page : pages) {
        page->Initialise();
        // This also turns on the main page's input, which reaches for its raycaster, so
        // CacheComponents must have run by now.
        page->DisableCanvas();
    }
    currencyCloud->Initialise();
    if (UIPage* page = gamePage) ShowPage(typeid(*page));
}

UIPage& UIController::GetPage(std::type_index pageClass) {
    UIPage* page = FindPage(Instance().pages, pageClass);
    if (!page) throw std::logic_error(std::string("there is no page of class ") + pageClass.name());
    return *page;
}

void UIController::ShowPage(std::type_index pageClass) {
    UIPage& page = GetPage(pageClass);
    if (page.IsPageDisplayed()) return;
    page.PlayShowAnimation();
    page.EnableCanvas();
    page.GetGraphicRaycaster().SetEnabled(true);
}

void UIController::HidePage(std::type_index pageClass, Action onClosed) {
    UIPage& page = GetPage(pageClass);
    if (!page.IsPageDisplayed()) {
        // A page that is already hidden has no end to report, so the callback runs at once and the
        // pending one stays in its slot.
        onClosed();
        return;
    }
    // Stored before the animation starts, since a page such as UIGameOver reports its end from
    // within PlayHideAnimation.
    Instance().localPageClosedCallback = std::move(onClosed);
    page.GetGraphicRaycaster().SetEnabled(false);
    page.PlayHideAnimation();
}

void UIController::ResetPages() {
    if (!FindInstance()) return;
    for (const Ref<UIPage>& page : Instance().pages) {
        // Unload skips the hide animation, the closing event and the pending callback.
        if (page->IsPageDisplayed()) page->Unload();
    }
}

void UIController::OnPageOpened(UIPage& page) { (*onPageOpened)(page, typeid(page)); }

void UIController::OnPageClosed(UIPage& page) {
    page.DisableCanvas();
    (*onPageClosed)(page, typeid(page));
    // The slot is emptied before the callback runs, so the callback can hide another page and
    // leave a new one there.
    std::exchange(Instance().localPageClosedCallback, nullptr)();
}

Event<UIPage&, std::type_index>& UIController::OnPageOpenedEvent() { return *onPageOpened; }

Event<UIPage&, std::type_index>& UIController::OnPageClosedEvent() { return *onPageClosed; }

void UIController::SetGameUIInputState(bool enabled) {
    if (const UIPage* page = Instance().gamePage) page->GetGraphicRaycaster().SetEnabled(enabled);
}

float UIController::GetDeviceDiagonalSizeInInches() {
    return glm::length(App::GetDevice().screenSize) / App::GetDevice().dpi;
}

Vec3 UIController::FixUIElementToWorld(const Object& target, Vec3 offset) {
    const Camera& camera = *Instance().mainCamera;
    const Vec3 forward = camera.GetObject().Forward();
    const Vec3 point = target.Position() + offset;
    // Depth is measured from the plane one unit in front of the camera. A point two units behind
    // the camera has -3 and is pushed three units forward onto that plane; a point beyond the
    // plane is left alone.
    const float depth = glm::dot(forward, point - (camera.Position() + forward));
    return {Vec2(camera.WorldToScreen(point - forward * std::min(depth, 0.0f))), 0};
}

void UIController::TakeInfiniteMoney() { CurrenciesController::Add(Currency::Type::Money, kTestMoney); }

}  // namespace wardsim
