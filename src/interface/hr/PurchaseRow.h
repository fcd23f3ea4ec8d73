#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wardsim {

class CanvasGroup;
class Image;
class Text;

// What the rows of both tabs of the HR window share: a picture, a name, and the three ways to pay.
class PurchaseRow : public Component {
public:
    static constexpr float kDimmed = 0.6f;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> iconImage;
    Ref<Text> nameText;

    Ref<Image> buttonImage;  // the money button
    Name buttonActiveSprite;
    Name buttonDisableSprite;
    Ref<Text> priceText;
    Ref<CanvasGroup> priceCanvasGroup;
    Ref<Object> adsButtonObject;
    Ref<Object> skipItBtn;

    void FadeIn(size_t rowIndex, float alpha);  // after the rows above it
    void SetAlpha(float alpha);

protected:
    void NameButtons(const std::string& row) const;  // "<row> Money", "<row> Video" and "<row> Ticket"
    void ShowButtons(int price);
    void HideButtons();

private:
    Tween fade;
};

}  // namespace wardsim
