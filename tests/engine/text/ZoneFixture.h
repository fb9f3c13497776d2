#pragma once
// Pins the process clock to a test source with a chosen local offset for one test.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/text/DateTime.h"

class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = Engine::Clock::SetSource(clock_); }
    void TearDown() override { Engine::Clock::SetSource(previous_); }
    void SetOffset(Engine::TimeSpan offset) { clock_->SetLocalOffset(offset.Ticks()); }
    void SetUtcNow(const Engine::DateTime& utc) { clock_->SetUtc(utc.Ticks()); }

    std::shared_ptr<Engine::TestClockSource> clock_ = std::make_shared<Engine::TestClockSource>();

private:
    std::shared_ptr<Engine::ClockSource> previous_;
};
