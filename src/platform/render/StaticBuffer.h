// The lit vertices of everything that stands still, merged in one GL buffer. Space is handed out in order and never
// given back: when it runs out the buffer starts again, and what is in view is merged anew.
#pragma once

#include <optional>

#include "platform/render/DrawList.h"
#include "platform/render/Gl.h"

namespace wardsim {

class StaticBuffer {
public:
    StaticBuffer();

    void BeginFrame();
    uint32_t Generation() const { return generation; }  // places hold only within one; never 0
    std::optional<uint32_t> Allocate(size_t vertexCount);
    void Write(uint32_t place, std::span<const Vertex> vertices);

    Gl::Buffer buffer;

private:
    uint32_t used = 0;
    uint32_t generation;
    int framesSinceRestart = 0;
    bool ranOut = false;
};

}  // namespace wardsim
