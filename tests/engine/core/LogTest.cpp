/*
 * Checks that log calls reach a LogCapture with their level, that the filter drops what lies below
 * it, and that a throwing listener does not keep a message from others. A capture has to exist
 * before the calls it should see. The filter is shared by all callers, so it is put back after
 * use.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Debug.h"
#include "support/LogCapture.h"

using namespace Engine;

TEST(Log, CaptureLevelsAndFilter) {
    Testing::LogCapture cap;
    Debug::Log("hello");
    Debug::LogWarning("careful");
    Debug::LogError("[Thing] -> broke");
    Debug::LogException(std::runtime_error("boom"));
    Debug::Assert(true, "never");
    Debug::Assert(false, "assert fired");
    // Six calls give five messages, because an assertion that holds logs nothing.
    EXPECT_EQ(cap.Messages().size(), 5u);
    EXPECT_TRUE(cap.Has(LogLevel::Error, "[Thing] -> broke"));
    EXPECT_TRUE(cap.Has(LogLevel::Exception, "boom"));
    // The error, the exception and the failed assertion count as failures; the warning does not.
    EXPECT_EQ(cap.Failures(), 3);

    Debug::SetFilter(LogLevel::Error);
    cap.Clear();
    Debug::Log("dropped");
    Debug::LogWarning("dropped");
    Debug::LogError("kept");
    Debug::SetFilter(LogLevel::Info);
    EXPECT_EQ(cap.Messages().size(), 1u);
    EXPECT_EQ(cap.Count("kept"), 1);
}

TEST(Log, ThrowingListenerDoesNotBreakLogging) {
    auto token = Debug::AddListener([](const LogMessage&) { throw std::runtime_error("listener"); });
    Testing::LogCapture cap;
    Debug::Log("still delivered");
    Debug::RemoveListener(token);
    EXPECT_TRUE(cap.Has("still delivered"));
}
