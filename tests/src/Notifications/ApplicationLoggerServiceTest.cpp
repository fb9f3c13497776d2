// The logger service: the level filter it sets, the processors it keeps and the forwarding of every
// logged message to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/ConcreteServices/ApplicationLogger/ApplicationLoggerService.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices;
using Engine::Debug;
using Engine::LogLevel;

namespace LoggerTests {
// Starts ApplicationLoggerService, logs through Engine::Debug and checks both what the engine's
// log captured and what two recording processors wrote to g_seen. The tests never hand the
// processors to the service: they are registered as types based on LogProcessor, and g_accept
// decides through InjectSettings whether they are kept. Both globals are shared by all the tests
// here, so the fixture resets them before each one.
bool g_accept = false;
std::vector<std::string> g_seen;

class FirstProcessor : public LogProcessor {
public:
    void ProcessLog(const std::string& condition, const std::string&, LogLevel type) override {
        g_seen.push_back("first:" + condition + ":" + LogLevelName(type));
        // Thrown after the entry is recorded, so g_seen still shows the message that failed.
        if (condition == "explode") throw std::runtime_error("processor failed");
    }
    // Answering false keeps the processor out of the service, which is why LogProcessors() is
    // empty in the first test. SecondProcessor inherits this answer.
    bool InjectSettings(const Services::Core::ServiceSettings*) override { return g_accept; }
    Engine::Task<void> Initialize() override {
        g_seen.push_back("init:first");
        return Engine::CompletedTask();
    }
};
class SecondProcessor : public FirstProcessor {
public:
    void ProcessLog(const std::string& condition, const std::string&, LogLevel) override {
        g_seen.push_back("second:" + condition);
    }
    Engine::Task<void> Initialize() override {
        g_seen.push_back("init:second");
        return Engine::CompletedTask();
    }
};
}  // namespace LoggerTests

ENGINE_TYPE_AS(LoggerTests_FirstProcessor, LoggerTests::FirstProcessor, "LoggerTests.FirstProcessor")
    .Base<LogProcessor>();
ENGINE_TYPE_AS(LoggerTests_SecondProcessor, LoggerTests::SecondProcessor, "LoggerTests.SecondProcessor")
    .Base<LoggerTests::FirstProcessor>();

namespace {
class LoggerService : public Testing::EngineFixture {
protected:
    LoggerService() {
        LoggerTests::g_accept = false;
        LoggerTests::g_seen.clear();
    }
    // The filter is static state that a started service leaves changed, for example at Error, and
    // later tests would lose their info lines.
    ~LoggerService() override { Debug::SetFilter(LogLevel::Info); }
};
}  // namespace

TEST_F(LoggerService, WithOnlyTheRemoteProcessorOnlyTheFilterChanges) {
    ApplicationLoggerService service;
    EXPECT_FALSE(service.IsNecessary());
    EXPECT_EQ(service.LogType(), LogLevel::Error);
    EXPECT_TRUE(service.Initialize().Result());
    EXPECT_EQ(service.State(), Services::Core::ServiceState::Success);
    EXPECT_TRUE(service.LogProcessors().empty());

    Debug::Log("info line");
    Debug::LogWarning("warning line");
    Debug::LogError("error line");
    Debug::LogException(std::runtime_error("exception line"));
    EXPECT_FALSE(log.Has("info line"));
    EXPECT_FALSE(log.Has("warning line"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "error line"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "exception line"));
}

TEST_F(LoggerService, FilterLevelsFollowTheSeverityOrder) {
    struct Case {
        LogLevel level;
        LogLevel engine;
    } cases[] = {
        {LogLevel::Info, LogLevel::Info},   {LogLevel::Warning, LogLevel::Warning}, {LogLevel::Assert, LogLevel::Error},
        {LogLevel::Error, LogLevel::Error}, {LogLevel::Exception, LogLevel::Info},
    };
    // The mapping is not one to one: Assert becomes Error, and Exception becomes Info.
    for (auto& c : cases)
        EXPECT_EQ(ApplicationLoggerService::EngineFilterFor(c.level), c.engine) << LogLevelName(c.level);

    ApplicationLoggerService warnings(LogLevel::Warning);
    warnings.Initialize().Result();
    Debug::Log("info line");
    Debug::LogWarning("warning line");
    EXPECT_FALSE(log.Has("info line"));
    EXPECT_TRUE(log.Has("warning line"));
}

TEST_F(LoggerService, AcceptedProcessorsSeeEveryMessageInOrderUntilOneThrows) {
    LoggerTests::g_accept = true;
    {
        ApplicationLoggerService service(LogLevel::Info);
        service.Initialize().Result();
        ASSERT_EQ(service.LogProcessors().size(), 2u);
        EXPECT_EQ(LoggerTests::g_seen, (std::vector<std::string>{"init:first", "init:second"}));
        // Drops the two start-up entries so that the next comparison holds messages only.
        LoggerTests::g_seen.clear();
        Debug::LogWarning("careful");
        Debug::Log("explode");
        // "careful" reaches both processors. "explode" is recorded by the first, whose exception
        // keeps it from the second, so there are three entries and not four.
        EXPECT_EQ(LoggerTests::g_seen,
                  (std::vector<std::string>{"first:careful:warning", "second:careful", "first:explode:info"}));
        // A throwing processor does not cost the engine its own log line.
        EXPECT_TRUE(log.Has("explode"));
    }
    // The service went out of scope above, so an entry from here on would mean that a processor is
    // still being called.
    LoggerTests::g_seen.clear();
    Debug::Log("after the service");
    EXPECT_TRUE(LoggerTests::g_seen.empty());
}
