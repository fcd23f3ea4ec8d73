/*
 * Gives the play tests a temporary data folder, one set of options and two ways to play: step by
 * step until a condition holds, or a whole run that must end clean.
 */
#pragma once

#include <gtest/gtest.h>

#include "autoplay/Hospital.h"
#include "autoplay/Playthrough.h"
#include "support/AppTest.h"

namespace wardsim::autoplay {

class PlayTest : public testing::Test {
protected:
    static bool StepUntil(Playthrough& play, const Function<bool()>& condition, double limitMinutes) {
        const double end = play.GetReport().gameMinutes + limitMinutes;
        while (play.GetReport().gameMinutes < end) {
            // The condition is not asked while there is no hospital, so it may use GetHospital()
            // without a check.
            if (play.GetHospital() && condition()) return true;
            play.Step();
        }
        return false;
    }

    Report Play(std::string until, double minutes) {
        options.until = std::move(until);
        options.minutes = minutes;
        Report report = Playthrough(options).Play();
        EXPECT_TRUE(report.IsClean()) << report.ToJson();
        return report;
    }

    TemporaryFolder folder;
    // Declared after folder, because its initializer reads the folder's path.
    Options options{.dataFolder = folder.Path(), .fps = 20};
};

}  // namespace wardsim::autoplay
