/*
 * Connects the engine log to pluggable processors. Initialize finds the logger's settings entry,
 * lets CreateBehaviours keep the processors that accept it, sets the engine filter and registers
 * one listener, whose messages Forward hands to each kept processor in order.
 */
#include "Services/ConcreteServices/ApplicationLogger/ApplicationLoggerService.h"

#include <typeindex>

#include "Services/Core/Fabric.h"
#include "Services/Core/ServicesManager.h"

namespace Services::ConcreteServices {

ApplicationLoggerService::~ApplicationLoggerService() {
    // The listener's lambda holds a raw this, so it must be unregistered before the object goes
    // away.
    if (_listener) Engine::Debug::RemoveListener(_listener);
}

void ApplicationLoggerService::Inject(Core::ServicesManager& servicesManager,
                                      Architecture::EventManager::EventManager& eventManager) {
    _servicesManager = &servicesManager;
    _eventManager = &eventManager;
}

// Assert is lowered to Error, so a logger set to Assert lets plain errors through too. Exception
// gives Info, the widest filter, not one for exceptions alone.
Engine::LogLevel ApplicationLoggerService::EngineFilterFor(Engine::LogLevel logType) {
    switch (logType) {
        case Engine::LogLevel::Warning: return Engine::LogLevel::Warning;
        case Engine::LogLevel::Error:
        case Engine::LogLevel::Assert: return Engine::LogLevel::Error;
        case Engine::LogLevel::Info:
        case Engine::LogLevel::Exception: return Engine::LogLevel::Info;
    }
    return Engine::LogLevel::Info;
}

void ApplicationLoggerService::CreateBehaviours(const Core::ServiceSettings* entry) {
    for (auto& processor : Core::Fabric::CreateAllInherited<LogProcessor>()) {
        bool duplicate = false;
        // Dereferencing gives the dynamic type, so at most one processor of each concrete class is
        // kept, the first that accepted the entry.
        for (auto& kept : _logProcessors)
            if (std::type_index(typeid(*kept)) == std::type_index(typeid(*processor))) duplicate = true;
        if (!duplicate && processor->InjectSettings(entry)) _logProcessors.push_back(processor);
    }
}

void ApplicationLoggerService::Forward(const Engine::LogMessage& message) {
    try {
        for (auto& processor : _logProcessors) processor->ProcessLog(message.text, message.stack, message.level);
    } catch (...) {
        // A failing processor ends the forwarding of this message only.
    }
}

Engine::Task<bool> ApplicationLoggerService::Initialize() {
    const Core::ServiceSettings* entry = nullptr;
    if (_servicesManager && _servicesManager->SettingsCollection())
        entry = _servicesManager->SettingsCollection()->GetServiceSettings<ApplicationLoggerService>();
    if (_logProcessors.empty()) CreateBehaviours(entry);
    Engine::Debug::SetFilter(EngineFilterFor(_logType));
    // Messages can arrive from here on, before the processors' own Initialize has finished, so
    // ProcessLog has to cope with that.
    if (!_listener) _listener = Engine::Debug::AddListener([this](const Engine::LogMessage& m) { Forward(m); });
    for (auto& processor : _logProcessors) co_await processor->Initialize();
    SetState(Core::ServiceState::Success);
    co_return true;
}

}  // namespace Services::ConcreteServices
