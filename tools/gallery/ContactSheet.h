// Labelled rows of pictures, written as <stem>-01.png and onwards: as many pages as it takes.
#pragma once

#include <span>
#include <string>

#include "platform/base/Math.h"
#include "platform/render/Picture.h"

namespace wardsim {

class ContactSheet {
public:
    explicit ContactSheet(std::string stem) : stem(std::move(stem)) {}

    void Add(const std::string& label, std::span<const Picture> pictures);  // side by side, all of one size
    void Finish();

private:
    void Write(const std::string& text, glm::ivec2 at, int widest);

    std::string stem;
    Picture page;
    int pageNumber = 0;
    glm::ivec2 cursor{0};
    int bottom = 0;  // of what is on the page
};

}  // namespace wardsim
