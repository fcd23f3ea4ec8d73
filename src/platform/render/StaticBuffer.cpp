#include "platform/render/StaticBuffer.h"

namespace wardsim {
namespace {

constexpr size_t kCapacity = 131'072;
constexpr int kLeastFramesBetweenRestarts = 300;  // for a view that holds more than fits

// Counted for the process, since a model may be drawn by one renderer and then by another.
uint32_t NextGeneration() {
    static uint32_t last = 0;
    return ++last;
}

}  // namespace

StaticBuffer::StaticBuffer() : generation(NextGeneration()) {
    buffer.Bind(GL_ARRAY_BUFFER);
    glBufferData(GL_ARRAY_BUFFER, kCapacity * sizeof(Vertex), nullptr, GL_STATIC_DRAW);
}

void StaticBuffer::BeginFrame() {
    framesSinceRestart = std::min(framesSinceRestart + 1, kLeastFramesBetweenRestarts);
    if (!ranOut || framesSinceRestart < kLeastFramesBetweenRestarts) return;
    generation = NextGeneration();
    used = 0;
    framesSinceRestart = 0;
    ranOut = false;
}

std::optional<uint32_t> StaticBuffer::Allocate(size_t vertexCount) {
    if (used + vertexCount > kCapacity) {
        ranOut = true;
        return std::nullopt;
    }
    used += vertexCount;
    return used - vertexCount;
}

void StaticBuffer::Write(uint32_t place, std::span<const Vertex> vertices) {
    buffer.Bind(GL_ARRAY_BUFFER);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(place * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

}  // namespace wardsim
