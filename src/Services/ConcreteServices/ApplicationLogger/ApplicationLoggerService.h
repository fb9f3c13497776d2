#pragma once
// The optional logger service: sets the engine log's level filter and forwards every logged message
// to the processors that accepted the logger's settings entry (none in the game).
#include <cstdint>
#include <memory>
#include <vector>

#include "Services/ConcreteServices/ApplicationLogger/LogProcessor.h"
#include "Services/Core/AbstractService.h"
#include "Services/Core/IServiceSettings.h"
#include "Services/Core/ReferenceAttributes.h"

namespace Services::ConcreteServices {

class ApplicationLoggerService : public Core::AbstractService {
public:
    ApplicationLoggerService() = default;
    explicit ApplicationLoggerService(Engine::LogLevel logType) : _logType(logType) {}
    ~ApplicationLoggerService() override;

    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    // The filter level: messages less severe are dropped (severity: error, assert, warning,
    // information); exceptions always pass.
    Engine::LogLevel LogType() const { return _logType; }
    void SetLogType(Engine::LogLevel value) { _logType = value; }
    const std::vector<std::shared_ptr<LogProcessor>>& LogProcessors() const { return _logProcessors; }

    // The engine filter that lets through what the level lets through (the engine orders assert
    // above error, so an error level also lets asserts pass).
    static Engine::LogLevel EngineFilterFor(Engine::LogLevel logType);

private:
    void CreateBehaviours(const Core::ServiceSettings* entry);
    void Forward(const Engine::LogMessage& message);

    std::vector<std::shared_ptr<LogProcessor>> _logProcessors;
    Core::ServicesManager* _servicesManager = nullptr;
    Architecture::EventManager::EventManager* _eventManager = nullptr;
    Engine::LogLevel _logType = Engine::LogLevel::Error;
    std::uint64_t _listener = 0;
};

ENGINE_TYPE(ApplicationLoggerService, "Services.ConcreteServices.ApplicationLoggerService")
    .Base<Core::AbstractService>()
    .Attribute(Core::ReferenceServiceAttribute("ApplicationLogger", true));

// The remote processor's settings (its one flag is not read).
class RemoteLogSettings : public Core::IServiceSettings<ApplicationLoggerService> {
public:
    bool IsTester = false;
};

ENGINE_TYPE(RemoteLogSettings, "Services.ConcreteServices.RemoteLogSettings")
    .Field("IsTester", &RemoteLogSettings::IsTester);

}  // namespace Services::ConcreteServices
