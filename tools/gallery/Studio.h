// A floor and a camera in a run of their own, for taking pictures of one subject at a time with the game's renderer.
#pragma once

#include "platform/host/App.h"
#include "platform/host/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"

namespace wardsim {

class Studio {
public:
    explicit Studio(const std::string& dataFolder);

    Object& NewSubject();  // empty, standing on the floor; the last one is destroyed
    void Run(float seconds);

    // Of every model in the subject, as it is posed now.
    Bounds SubjectBounds() const;
    int SubjectTriangles() const;

    Picture Shoot(const Bounds& framed, float pitch, float yaw, glm::ivec2 size);
    Picture ShootScreen(glm::ivec2 size);

private:
    App app;
    Screenshot screenshot;
    Ref<Camera> camera;
    Ref<Object> subject;
};

}  // namespace wardsim
