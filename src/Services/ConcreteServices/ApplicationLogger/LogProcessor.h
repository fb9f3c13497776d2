#pragma once
// A pluggable back-end of the application logger that receives every engine log message.
#include <string>

#include "Services/Core/IService.h"
#include "engine/log/Debug.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices {

class LogProcessor : public Core::IServiceBehaviour {
public:
    virtual void ProcessLog(const std::string& condition, const std::string& stacktrace, Engine::LogLevel type) = 0;
    // Takes the logger's settings entry; false declines (the processor is dropped).
    bool InjectSettings(const Core::ServiceSettings* /*serviceSettings*/) override { return true; }
    virtual Engine::Task<void> Initialize() = 0;
    bool IsEnoughSettings(const Core::ServiceSettings* /*serviceSettings*/,
                          std::vector<std::exception_ptr>* /*exceptions*/) override {
        return true;
    }
};

ENGINE_TYPE(LogProcessor, "Services.ConcreteServices.LogProcessor").Implements<Core::IServiceBehaviour>();

// The processor for the remote log and crash reporting platform, which lies outside the game: it
// always declines.
class RemoteLogProcessor : public LogProcessor {
public:
    void ProcessLog(const std::string&, const std::string&, Engine::LogLevel) override {}
    bool InjectSettings(const Core::ServiceSettings*) override { return false; }
    Engine::Task<void> Initialize() override { return Engine::CompletedTask(); }
};

ENGINE_TYPE(RemoteLogProcessor, "Services.ConcreteServices.RemoteLogProcessor").Base<LogProcessor>();

}  // namespace Services::ConcreteServices
