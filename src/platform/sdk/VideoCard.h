// What the stand-in shows in place of a video: a full-screen countdown that closes by itself, or early by its button
// or the back key. While it is up the game stands still and gets no input.
#pragma once

#include "platform/scene/Singleton.h"

namespace wardsim {

class Button;
class Image;
class Text;

class VideoCard final : public Singleton<VideoCard> {
public:
    static constexpr float kDuration = 5;

    static void Open(Function<void(bool watched)> onClosed);
    static bool IsOpen() { return FindInstance() && Instance().IsLive(); }
    static Button* CloseButton() { return IsOpen() ? Instance().closeButton.Get() : nullptr; }

    static void TakeInput();  // the App's, once the widgets have had their touches

private:
    void Build();
    void OnUpdate() override;
    void Redraw();
    void Close(bool watched);

    Function<void(bool)> onClosed;
    Ref<Button> closeButton;
    Ref<Image> ring;
    Ref<Text> countdown;
    float timeLeft = kDuration;
    float gameTimeScale = 1;
};

}  // namespace wardsim
