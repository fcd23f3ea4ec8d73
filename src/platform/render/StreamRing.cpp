#include "platform/render/StreamRing.h"

#include <cstring>

namespace wardsim {
namespace {

constexpr size_t kLeastPart = size_t{256} * 1024;
constexpr GLuint64 kLongestWait = 1'000'000'000;  // nanoseconds; a part that takes longer is written all the same

void Forget(GLsync& fence) {
    if (fence) glDeleteSync(fence);
    fence = nullptr;
}

}  // namespace

StreamRing::~StreamRing() {
    for (GLsync& fence : drawn) Forget(fence);
}

void StreamRing::Begin(size_t bytes) {
    buffer.Bind(target);
    written = 0;
    if (bytes > partSize) {
        // Larger by half again, so that a slowly growing crowd does not make it anew every frame.
        constexpr size_t kAlignment = 256;  // for whatever is read from a part's start
        partSize = std::max(kLeastPart, (bytes + bytes / 2 + kAlignment - 1) / kAlignment * kAlignment);
        glBufferData(target, static_cast<GLsizeiptr>(partSize * kParts), nullptr, GL_DYNAMIC_DRAW);
        for (GLsync& fence : drawn) Forget(fence);
        part = 0;
        return;
    }
    part = (part + 1) % kParts;
    if (GLsync& fence = drawn[part]) {
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
        Forget(fence);
    }
}

size_t StreamRing::WriteBytes(const void* data, size_t bytes) {
    const size_t offset = part * partSize + written;
    written += bytes;
    if (bytes == 0) return offset;
    void* mapped = glMapBufferRange(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (mapped) {
        std::memcpy(mapped, data, bytes);
        glUnmapBuffer(target);
    } else {
        glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    }
    return offset;
}

void StreamRing::End() {
    Forget(drawn[part]);
    drawn[part] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace wardsim
