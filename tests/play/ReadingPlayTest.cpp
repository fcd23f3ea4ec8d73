/*
 * Plays to a finished hospital on three shapes of screen and measures the shown texts and buttons
 * at every fifth frame. Findings compares each widget with its own last look, judges it only if it
 * has held still, and keeps the worst measure for each place in the tree. The test passes if the
 * report made from these at the end is empty.
 */
#include <map>

#include <fmt/format.h>

#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Legibility.h"
#include "platform/ui/Text.h"
#include "play/PlayTest.h"

namespace wardsim::autoplay {
namespace {

// The worst that a play-through showed of each text and each button, by its place in the tree.
class Findings {
public:
    // What is still moving, popping in or shrinking to fit a changed string, is judged once it holds still.
    void Look() {
        std::map<const void*, Sight> seen;
        for (const Legibility::ShownText& shown : Legibility::Texts(Camera::Main())) {
            // Text that is not in screen space counts only where the player looks, while text in
            // screen space is always judged.
            if (shown.space != Canvas::Space::Screen && !Legibility::IsWhereThePlayerLooks(shown.area)) continue;
            const Sight sight{shown.emPixels, shown.text->GetText()};
            // Recorded before the check for stillness, as a moving text that was left out could
            // never be found still at the next look.
            seen[shown.text] = sight;
            if (!IsStill(shown.text, sight)) continue;
            const std::string place = Legibility::PlaceOf(shown.text->GetObject());
            Note(small, place, shown.EmDp(), Legibility::kSmallestLetters, sight.text);
            Note(faint, place, shown.contrast, Legibility::kLeastContrast, sight.text);
        }
        for (const Legibility::TouchTarget& target : Legibility::Targets()) {
            const Vec2 size = target.SizeDp();
            // The shorter side decides: a button of 100 by 40 dp is judged as 40. The text stays
            // empty, so only the size tells whether a button is still.
            const Sight sight{std::min(size.x, size.y), {}};
            seen[target.button] = sight;
            if (IsStill(target.button, sight)) {
                Note(narrow, Legibility::PlaceOf(target.button->GetObject()), sight.size, Legibility::kSmallestTarget,
                     {});
            }
        }
        // The old map is replaced and not added to, so a widget that was out of sight at one look
        // has to be seen twice again before it is judged.
        before = std::move(seen);
    }

    std::string Report() const {
        std::string report;
        // The pairs hold pointers, so the maps are not copied into the list.
        for (const auto& [heading, found] : {std::pair("smaller than 12 dp", &small),
                                             {"fainter than 4.5:1", &faint},
                                             {"narrower than 48 dp", &narrow}}) {
            if (found->empty()) continue;
            report += fmt::format("{}:\n", heading);
            for (const auto& [place, worst] : *found) {
                report += fmt::format("  {:.1f} {} {}\n", worst.value, place, worst.text);
            }
        }
        return report;
    }

private:
    struct Sight {
        float size;
        std::string text;
    };

    // Still means the same text and a size within 2% of the last one: from 20.3 to 20 is still,
    // from 21 to 20 is not. A widget without a last look is not still.
    bool IsStill(const void* widget, const Sight& now) const {
        const auto last = before.find(widget);
        return last != before.end() && last->second.text == now.text &&
               std::abs(last->second.size - now.size) <= 0.02f * now.size;
    }

    struct Worst {
        float value;
        std::string text;  // that it showed then
    };
    using Found = std::map<std::string, Worst>;

    static void Note(Found& found, const std::string& place, float value, float least, const std::string& text) {
        // The slack of 0.01 forgives rounding: against a least of 12, 11.995 passes and 11.9 is
        // noted.
        if (value >= least - 0.01f) return;
        // try_emplace leaves an entry that is already there untouched, so the value and its text
        // are replaced together, and only by a worse value.
        const auto [at, isNew] = found.try_emplace(place, Worst{value, text});
        if (!isNew && value < at->second.value) at->second = {value, text};
    }

    Found small, faint, narrow;
    std::map<const void*, Sight> before;  // at the last look
};

class ReadingPlayTest : public PlayTest, public testing::WithParamInterface<Vec2> {};

// A player meets every page, pop-up and pad of the game on the way to a finished hospital.
TEST_P(ReadingPlayTest, EveryTextIsReadableAndEveryButtonTakesAFinger) {
    constexpr int kFramesBetweenLooks = 5;
    Findings findings;
    int frames = 0;
    options.screenSize = GetParam();
    // The look comes after the frame, so it measures what that frame has left on the screen.
    options.runFrame = [&](App& app, float frameTime) {
        app.Frame(frameTime);
        if (++frames % kFramesBetweenLooks == 0) findings.Look();
    };
    Play("complete", 180);
    EXPECT_EQ(findings.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReadingPlayTest, testing::Values(Vec2(540, 960), Vec2(1080, 2340), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace wardsim::autoplay
