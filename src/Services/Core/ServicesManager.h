#pragma once
// The registry and start-up runner of the services.
//
// Construction creates the services of the settings asset in its order, injects them, binds the
// plain service controllers and starts the start-up run without waiting for it. The run
// initializes the services strictly one at a time; after each step it goes back to the first
// necessary service that is Failed. A necessary service whose failing step passed no frame (it
// waited for nothing) is retried only after the asset's RetryDelaySeconds, with a warning. An
// exception escaping a service's Initialize is logged and ends that step as Failed; the run goes on
// by the same rule. Service records are written after every step and whenever focus is lost.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Architecture/Providers/State/AbstractDataSerializer.h"
#include "Services/Core/AbstractServiceControllersSettings.h"
#include "Services/Core/GameEngineEventListener.h"
#include "Services/Core/IService.h"
#include "Services/Core/IServiceController.h"
#include "Services/Core/InitializationCheckService.h"
#include "Services/Core/ServicesInitializationData.h"
#include "Services/Core/ServicesSettings.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Architecture::Core::Controller {
class IController;
}

namespace Architecture::EventManager {
class EventManager;
}
namespace Architecture::Core::Controller {
class ControllersManager;
}
namespace Game::GameSetups {
class SettingsCollection;
}

namespace Services::Core {

class ServicesManager {
public:
    // What the service records are kept with (the root passes a JsonPrefsDataSerializer).
    using DataSerializer = ::Architecture::State::Providers::AbstractDataSerializer<void>;
    using DataType = ::Architecture::State::Providers::DataType;

    // The services asset (ServicesSettings) and the controller candidates
    // (AbstractServiceControllersSettings) are the first of their kind in the settings collection.
    ServicesManager(::Architecture::EventManager::EventManager& eventManager,
                    const Game::GameSetups::SettingsCollection* settings,
                    ::Architecture::Core::Controller::ControllersManager& controllersManager,
                    std::shared_ptr<DataSerializer> abstractDataSerializer, std::function<void()> callback = {});
    ~ServicesManager();
    ServicesManager(const ServicesManager&) = delete;
    ServicesManager& operator=(const ServicesManager&) = delete;

    // The most recently constructed manager (null once it is gone). Game code should reach the
    // manager through the architecture root.
    [[deprecated("Don't use it, or decorate in property getter for easy refactor")]] static ServicesManager*
    Instance() {
        return instance_;
    }
    static ServicesManager* CurrentInstance() { return instance_; }

    static const ServicesInitializationData& ServiceInitializationData() { return initializationData_; }
    static Engine::Event<const InitializationCheckService&> OnInitializationMessage;
    static Engine::Event<const ServicesInitializationData&> OnUpdateServiceInitializationData;
    static Engine::Event<const std::string&> OnInitializationComplete;  // never raised here
    static Engine::Event<const std::string&> OnErrorReceived;           // never raised here

    const std::vector<std::shared_ptr<IService>>& Services() const { return _services; }
    ::Architecture::EventManager::EventManager& EventManager() const { return *eventManager_; }
    const ServicesSettings* SettingsCollection() const { return settings_.get(); }
    // The start-up run (completes when it passed the last service).
    const Engine::Task<void>& Run() const { return run_; }

    // The first service that is a T (class, base class or interface), else null.
    template <class T>
    std::shared_ptr<T> GetService() const {
        for (auto& s : _services)
            if (auto t = std::dynamic_pointer_cast<T>(s)) return t;
        return nullptr;
    }
    // The first service whose class is the type or derives from it, else null.
    std::shared_ptr<IService> GetService(std::type_index type) const;

    // The record the serializer reads for T, registered so that every later write stores its
    // current content. A new default record stands in for a stored null and for a stored text that
    // cannot be read (logged), so a service always gets a record to work with.
    template <class T>
    std::shared_ptr<T> Deserialize() {
        const DataType& type = DataType::Of<T>();
        if (!type.Info()) throw std::logic_error("Service record type is not registered");
        return std::static_pointer_cast<T>(DeserializeRecord(type));
    }
    // Writes every registered record, in registration order.
    void Serialize();

    // Hands every registered IInjectHandler<X> of the object's class the first service that is an X
    // (null when none is). An object of an unregistered class is left alone.
    template <class O>
    void InjectServices(O& obj) {
        InjectServicesInto(dynamic_cast<void*>(&obj), Engine::TypeRegistry::TypeOf(obj));
    }

    // Scene-object controllers bind through this when their injection pass runs.
    template <class T>
    void ServiceControllerCreated(IServiceController<T>& serviceController) {
        if (auto service = GetService<T>()) serviceController.Inject(service);
    }

private:
    std::shared_ptr<void> DeserializeRecord(const DataType& type);
    void InjectServicesInto(void* object, const Engine::TypeInfo* type);
    void LoadServices();
    void LoadControllers(::Architecture::Core::Controller::ControllersManager& controllersManager);
    static Engine::Task<void> RunAsync(ServicesManager* self, std::weak_ptr<char> alive,
                                       std::function<void()> callback);
    ServiceState StateAt(std::size_t i) const;
    void PushCheck(std::size_t i, ServiceState status);
    void WriteRecordsAfterStep();
    static void SetInitializationData(const ServicesInitializationData& value);
    void OnFocusChanged(bool focused);

    static ServicesManager* instance_;
    static ServicesInitializationData initializationData_;

    std::vector<std::shared_ptr<IService>> _services;
    std::vector<bool> faulted_;  // the last step of the service ended with an exception
    ::Architecture::EventManager::EventManager* eventManager_;
    std::shared_ptr<const ServicesSettings> settings_;
    std::shared_ptr<const AbstractServiceControllersSettings> serviceControllersSettings_;
    std::shared_ptr<DataSerializer> _abstractDataSerializer;
    struct Record {
        std::shared_ptr<void> data;
        const DataType* type;
    };
    std::vector<Record> dynamicDatas;
    std::vector<std::shared_ptr<::Architecture::Core::Controller::IController>> controllers_;
    Engine::EventToken focusToken_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    Engine::Task<void> run_;
};

}  // namespace Services::Core
