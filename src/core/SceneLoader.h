#pragma once

#include "platform/scene/Singleton.h"

namespace wardsim {

class Canvas;
class Image;

// Changes scene behind a fade to black.
class SceneLoader : public Singleton<SceneLoader> {
public:
    void Initialise(Canvas& systemCanvas);

    static void LoadScene(Name scene);
    static Name CurrentScene();

private:
    Ref<Image> fadePanel;
};

}  // namespace wardsim
