// Plain uses of the libraries, timed in the same run as the game. A ratio to one of them carries over to other
// machines.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/Random.h"
#include "platform/render/Gl.h"

class dtCrowd;

namespace wardsim::bench {

// Detour's own crowd of 100, with avoidance, walking between places of the game's mesh.
class CrowdYardstick {
public:
    explicit CrowdYardstick(std::span<const Vec3> places);
    ~CrowdYardstick();

    double UpdateMs(int updates);  // the mean of that many

private:
    void SendOnArrivals();

    std::span<const Vec3> places;
    Random random{1};
    std::unique_ptr<dtCrowd> crowd;
};

// A still grid of vertex-coloured triangles that covers the window once, smoothed as the game's world is.
class FillYardstick {
public:
    explicit FillYardstick(glm::ivec2 size);

    void SetTriangles(int triangles);
    void Draw();  // returns when the frame is finished

private:
    glm::ivec2 size;
    int indexCount = 0;
    Gl::Program program;
    Gl::VertexArray array;
    Gl::Buffer vertexBuffer, indexBuffer;
    Gl::Target scene;
};

}  // namespace wardsim::bench
