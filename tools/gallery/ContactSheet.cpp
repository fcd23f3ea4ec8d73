/*
 * Packs labelled strips from left to right and downwards onto a page in memory. The cursor holds
 * the next strip's corner, and bottom the lowest edge used so far. Add writes the page out when a
 * strip no longer fits and starts another; the caller must end with Finish, or the last page is
 * lost.
 */
#include "ContactSheet.h"

#include <fmt/core.h>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma clang diagnostic pop

namespace wardsim {
namespace {

constexpr glm::ivec2 kPageSize{1640, 1300};
constexpr int kGap = 8;
constexpr int kLabelHeight = 24;
constexpr uint32_t kPaper = 0xff4d3226;
constexpr uint32_t kInk = 0xffffffff;

}  // namespace

void ContactSheet::Add(const std::string& label, std::span<const Picture> pictures) {
    // The first picture sets the size for all, so there must be at least one.
    const glm::ivec2 size{pictures[0].width * std::ssize(pictures), pictures[0].height + kLabelHeight};
    // Strips 800 wide start at 0 and 808; a third would start at 1616 and pass 1640, so it opens a
    // new row.
    if (cursor.x + size.x > kPageSize.x) cursor = {0, bottom + kGap};
    if (cursor.y + size.y > kPageSize.y) Finish();
    if (page.pixels.empty()) {
        page = {kPageSize.x, kPageSize.y, std::vector(static_cast<size_t>(kPageSize.x) * kPageSize.y, kPaper)};
    }

    Write(label, cursor + 4, size.x - 4);
    int left = cursor.x;
    for (const Picture& picture : pictures) {
        for (int y = 0; y < picture.height; y++) {
            for (int x = 0; x < picture.width; x++) {
                const uint32_t pixel = picture.pixels[y * picture.width + x];
                // Looks at the top bit of the opacity: from 128 up a pixel is drawn as opaque, and
                // below that the paper shows.
                if (pixel >> 31)
                    page.pixels.at((cursor.y + kLabelHeight + y) * page.width + left + x) = pixel | 0xff000000;
            }
        }
        left += picture.width;
    }
    cursor.x += size.x + kGap;
    bottom = std::max(bottom, cursor.y + size.y);
}

void ContactSheet::Finish() {
    if (page.pixels.empty()) return;
    const std::string path = fmt::format("{}-{:02}.png", stem, ++pageNumber);
    // Cuts off the unused rows, which all lie at the end of the pixels.
    page.height = bottom;
    page.WritePng(path);
    fmt::print("{}\n", path);
    page = {};
    cursor = {0, 0};
    bottom = 0;
}

void ContactSheet::Write(const std::string& text, glm::ivec2 at, int widest) {
    // Must match the 16 bytes that stb writes for a corner: three floats and four bytes of colour.
    struct Corner {
        Vec3 position;
        uint32_t color;
    };
    constexpr int kScale = 2;
    std::vector<Corner> corners(text.size() * 64);
    std::string letters = text;
    const int strokes = stb_easy_font_print(0, 0, letters.data(), nullptr, corners.data(),
                                            static_cast<int>(corners.size() * sizeof(Corner)));
    for (size_t i = 0; i < static_cast<size_t>(strokes); i++) {
        // Each stroke is a rectangle of four corners, of which the first and third are opposite.
        const glm::ivec2 min = glm::ivec2(corners[4 * i].position) * kScale;
        const glm::ivec2 max = glm::ivec2(corners[4 * i + 2].position) * kScale;
        for (int y = min.y; y < max.y; y++) {
            // Cuts a long label at the end of its own strip, before it runs into the next one.
            for (int x = min.x; x < std::min(max.x, widest); x++)
                page.pixels[(at.y + y) * page.width + at.x + x] = kInk;
        }
    }
}

}  // namespace wardsim
