#pragma once
// A headless engine for one test: a fresh runtime, a test clock, log capture and a temporary folder.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "support/LogCapture.h"

namespace Testing {

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    // Steps frames with a fixed delta (default 1/60 s).
    void Frames(int n, float dt = 1.0f / 60.0f) { runtime->RunFrames(n, dt); }
    void Frame(float dt = 1.0f / 60.0f) { runtime->Step(dt); }

    std::shared_ptr<Engine::TestClockSource> clock;
    std::shared_ptr<Engine::ClockSource> previousClock;
    LogCapture log;
    TempDir temp;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Testing
