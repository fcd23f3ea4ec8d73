// A GL buffer that is written afresh every frame without asking the driver for new memory. It is cut into three
// parts, used in turn, and a part is written only once the frame that last read it has been drawn: on a GPU that is
// long since, so nothing waits. A frame that needs more than a part makes the buffer larger, once.
#pragma once

#include <array>
#include <span>

#include "platform/render/Gl.h"

namespace wardsim {

class StreamRing {
public:
    explicit StreamRing(GLenum target) : target(target) {}
    ~StreamRing();
    StreamRing(const StreamRing&) = delete;
    StreamRing& operator=(const StreamRing&) = delete;

    // Starts the frame's part, with room for `bytes`. The buffer is left bound to its target.
    void Begin(size_t bytes);
    // Copies items to the end of what this frame has written, and returns the offset in the buffer where they went.
    template <class T>
    size_t Write(std::span<const T> items) {
        return WriteBytes(items.data(), items.size_bytes());
    }
    // After the frame's last draw from it.
    void End();

    const Gl::Buffer& Buffer() const { return buffer; }

private:
    static constexpr int kParts = 3;

    size_t WriteBytes(const void* data, size_t bytes);

    GLenum target;
    Gl::Buffer buffer;
    size_t partSize = 0;
    int part = 0;
    size_t written = 0;
    std::array<GLsync, kParts> drawn{};  // the fence after the last frame that read each part
};

}  // namespace wardsim
