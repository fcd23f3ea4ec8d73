/*
 * Runs the app frame by frame for a test, on a temporary folder that outlasts restarts, and counts
 * logged errors against those already taken.
 */
#include "support/AppTest.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/Log.h"

namespace wardsim {

// mkdtemp writes the unique name over the X's in `path` itself.
TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "wardsim-test-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

AppTest::AppTest() : errorsTaken(Log::ErrorCount()) {
    settings.dataFolder = folder.Path();
    Restart();
}

void AppTest::TearDown() {
    // Ends the run first, so that errors logged while it shuts down count too.
    app.reset();
    EXPECT_EQ(TakeErrors(), 0) << "The last one: " << Log::LastError();
}

void AppTest::Restart() {
    // Without this the new App would be built while the old one still exists.
    app.reset();
    app = std::make_unique<App>(settings);
}

void AppTest::Step(int frames) {
    for (int i = 0; i < frames; i++) app->Frame(frameTime);
}

// Counts frames, not game time: 2 seconds are 120 frames even when the game is paused.
void AppTest::RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / frameTime))); }

bool AppTest::RunUntil(const Function<bool()>& condition, float limitSeconds) {
    for (auto frames = std::lround(limitSeconds / frameTime); frames > 0 && !condition(); frames--) Step();
    return condition();
}

int AppTest::TakeErrors() { return Log::ErrorCount() - std::exchange(errorsTaken, Log::ErrorCount()); }

Object& AppTest::Build(Function<void(Object&)> build) { return Template{"Test", std::move(build)}.Instantiate(); }

}  // namespace wardsim
