/*
 * Keeps the tutorial stage as a single saved field; None, its initial value, resumes at
 * GotoPickMoney.
 */
#pragma once

#include <string_view>

#include "core/ISaveObject.h"
#include "core/TutorialStage.h"

namespace wardsim {

struct TutorialSave : ISaveObject {
    static constexpr std::string_view kKey = "tutorial";

    TutorialStage tutorialStage = TutorialStage::None;

    void Fields(JsonFields& field) override { field("TutorialStage", tutorialStage); }
};

}  // namespace wardsim
