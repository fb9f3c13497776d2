/*
 * Sets up and takes down what an engine test stands on: a folder of its own, a test clock in place
 * of the current one, and a runtime.
 */
#include "support/EngineFixture.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace Testing {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("isles-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // False when the folder already exists; the loop then tries the next number.
        if (std::filesystem::create_directory(p)) {
            path_ = p;
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

EngineFixture::EngineFixture()
    : clock(std::make_shared<Engine::TestClockSource>()),
      previousClock(Engine::Clock::SetSource(clock)),
      runtime(std::make_unique<Engine::Runtime>()) {}

EngineFixture::~EngineFixture() {
    // The runtime goes first, so its teardown still runs on the test clock.
    runtime.reset();
    Engine::Clock::SetSource(previousClock);
}

}  // namespace Testing
