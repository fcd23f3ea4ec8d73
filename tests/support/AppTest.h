#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/host/App.h"
#include "platform/scene/Component.h"

namespace wardsim {

// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::string& Path() const { return path; }

private:
    std::string path;
};

// A windowless run with a data folder of its own. A test fails if it logs an error that it has not taken.
class AppTest : public testing::Test {
protected:
    AppTest();
    void TearDown() override;

    // Drops the run as a kill would, and starts another from `settings`, on the same files.
    void Restart();

    void Step(int frames = 1);
    void RunFor(float seconds);
    bool RunUntil(const Function<bool()>& condition, float limitSeconds);

    // How many errors were logged since the last call.
    int TakeErrors();

    // Builds an object as a template would, and activates it.
    static Object& Build(Function<void(Object&)> build);

    TemporaryFolder folder;
    App::Settings settings;
    std::unique_ptr<App> app;
    float frameTime = 1.0f / 60;

private:
    int errorsTaken;
};

}  // namespace wardsim
