/*
 * Writes the pixels as a PNG of four bytes each, with rows packed without gaps, so `pixels` must
 * hold width * height of them; failure becomes an exception.
 */
#include "platform/render/Picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma clang diagnostic pop

#include "platform/base/Guarded.h"

namespace wardsim {

void Picture::WritePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        throw FatalError(path + ": cannot write the picture");
    }
}

}  // namespace wardsim
