/*
 * Renders each wanted score to its own WAV file, making the folder only once a score passes the
 * filter.
 */
#include <filesystem>

#include "Sheets.h"
#include "platform/audio/Synthesiser.h"

namespace wardsim {

void WriteSounds(const Order& order) {
    for (const auto& [name, score] : Score::All()) {
        if (!order.wants(name)) continue;
        std::filesystem::create_directories(order.folder + "/sounds");
        const std::string path = order.folder + "/sounds/" + name + ".wav";
        // A failed write ends the export here, skipping the remaining scores.
        if (!Synthesiser::WriteWav(path, Synthesiser::Render(score))) throw std::runtime_error("Cannot write " + path);
    }
}

}  // namespace wardsim
