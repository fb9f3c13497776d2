/*
 * Builds the enabled services, connects them to the event manager and their controllers, then
 * initializes them one after another in a coroutine. The constructor fixes the order: create,
 * inject, bind controllers, start the run. The run walks the service list by index, reads states
 * through StateAt and jumps back when a necessary service has failed. Records handed out by
 * DeserializeRecord stay shared with their services, so each write stores what the services have
 * changed since. The progress data and the events are static and thus shared by successive
 * managers.
 */
#include "Services/Core/ServicesManager.h"

#include <exception>

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/Core/AbstractService.h"
#include "Services/Core/GameEngineEventListener.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Services::Core {

ServicesManager* ServicesManager::instance_ = nullptr;
ServicesInitializationData ServicesManager::initializationData_{};
Engine::Event<const InitializationCheckService&> ServicesManager::OnInitializationMessage;
Engine::Event<const ServicesInitializationData&> ServicesManager::OnUpdateServiceInitializationData;
Engine::Event<const std::string&> ServicesManager::OnInitializationComplete;
Engine::Event<const std::string&> ServicesManager::OnErrorReceived;

namespace {

std::string FullNameOf(const IService& service) {
    if (auto* t = Engine::TypeRegistry::TypeOf(service)) return t->FullName();
    return Engine::detail::TypeDisplayName(typeid(service));
}

// Cuts at the last dot or colon when the class is not registered: both A.B.TimeService and
// A::B::TimeService give TimeService.
std::string ShortNameOf(const IService& service) {
    if (auto* t = Engine::TypeRegistry::TypeOf(service)) return t->Name();
    std::string full = Engine::detail::TypeDisplayName(typeid(service));
    auto cut = full.find_last_of(".:");
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

// An exception_ptr gives no direct access to its exception, so it is rethrown here to read the
// text. It must not be null.
std::string ExceptionText(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Waits real (unscaled) seconds, a frame at a time.
Engine::Task<void> WaitRealSeconds(double seconds) {
    // The end time is fixed once, and the loop body runs before the first test, so even a tiny
    // delay waits for one frame.
    double until = Engine::Runtime::Current().Time().unscaledTime + seconds;
    do {
        co_await Engine::NextFrame{};
    } while (Engine::Runtime::Current().Time().unscaledTime < until);
}

}  // namespace

namespace {
// Gives null for a null collection as well as for one without an M, so users of the result have a
// single case to check.
template <class M>
std::shared_ptr<const M> FirstSettings(const Game::GameSetups::SettingsCollection* collection) {
    if (!collection) return nullptr;
    for (const auto& s : collection->Settings())
        if (auto m = std::dynamic_pointer_cast<const M>(s)) return m;
    return nullptr;
}
}  // namespace

ServicesManager::ServicesManager(Architecture::EventManager::EventManager& eventManager,
                                 const Game::GameSetups::SettingsCollection* settings,
                                 Architecture::Core::Controller::ControllersManager& controllersManager,
                                 std::shared_ptr<DataSerializer> abstractDataSerializer, std::function<void()> callback)
    : eventManager_(&eventManager),
      settings_(FirstSettings<ServicesSettings>(settings)),
      serviceControllersSettings_(FirstSettings<AbstractServiceControllersSettings>(settings)),
      _abstractDataSerializer(std::move(abstractDataSerializer)) {
    // Set before the services are created, so a constructor or Inject that asks for
    // CurrentInstance already finds this manager.
    instance_ = this;
    LoadServices();
    SetInitializationData({static_cast<std::int32_t>(_services.size()), initializationData_.InitializedCount,
                           initializationData_.InitializationStep});
    // Runs only after the whole list is built, so a service can look up another one here even if
    // that one comes later in the settings.
    for (auto& s : _services) s->Inject(*this, *eventManager_);
    LoadControllers(controllersManager);
    // The run holds a bare pointer to this manager and a weak reference to alive_, which expires
    // when the manager is destroyed.
    run_ = RunAsync(this, alive_, std::move(callback));
    run_.Forget();
    // The hub exists from here on; its focus event is class-wide, so a hub destroyed and created
    // again still reaches this manager.
    GameEngineEventListener::Instance();
    focusToken_ = GameEngineEventListener::OnFocus.Add(alive_, [this](bool focused) { OnFocusChanged(focused); });
}

ServicesManager::~ServicesManager() {
    // A newer manager may have taken the pointer already; then it has to stay.
    if (instance_ == this) instance_ = nullptr;
    GameEngineEventListener::OnFocus.Remove(focusToken_);
}

void ServicesManager::LoadServices() {
    if (!settings_) return;
    for (auto& entry : settings_->ServiceSettingsCollection()) {
        if (!entry.IsEnabled()) continue;
        std::shared_ptr<IService> service;
        if (auto& ready = entry.ReferenceService()) {
            // A ready object belongs to the settings and can outlast a manager. The run skips
            // services already in Success, so the state is reset before it is read.
            if (auto* abstract = dynamic_cast<AbstractService*>(ready.get())) abstract->ResetState();
            service = ready;
        } else {
            service = Engine::TypeRegistry::CreateAs<IService>(*entry.ServiceType());
            if (!service) {
                Engine::Debug::LogError("Not a service, or cannot be created: " + entry.ServiceTypeName());
                continue;
            }
        }
        _services.push_back(std::move(service));
    }
    // Flags share their index with _services, so they are sized after entries have been skipped:
    // five entries with one disabled and one that cannot be created give three services and three
    // flags.
    faulted_.assign(_services.size(), false);
}

void ServicesManager::LoadControllers(Architecture::Core::Controller::ControllersManager& controllersManager) {
    using Architecture::Core::Controller::IController;
    if (!serviceControllersSettings_) {
        Engine::Debug::LogError("Not Service Controllers Setup");
        return;
    }
    const auto candidates = serviceControllersSettings_->ServiceControllerTypes();
    for (auto& service : _services) {
        const Engine::TypeInfo* serviceType = Engine::TypeRegistry::TypeOf(*service);
        // Matching relies on the registry's knowledge of base classes and interfaces, so an
        // unregistered service gets no controllers.
        if (!serviceType) continue;
        struct Match {
            const Engine::TypeInfo* type;
            const Engine::TypeInfo* iface;
            const ServiceControllerInterfaceAttribute* attribute;
        };
        // Both lists grow together, so matches[k] describes the controller requested by types[k].
        // The first fitting interface ends the search, which gives at most one entry per candidate
        // for each service.
        std::vector<Match> matches;
        std::vector<std::type_index> types;
        for (auto* candidate : candidates) {
            if (!candidate || candidate->Component()) continue;  // scene-object controllers bind themselves
            for (auto* iface : candidate->AllInterfaces()) {
                auto* attribute = iface->GetAttribute<ServiceControllerInterfaceAttribute>();
                if (!attribute || !serviceType->IsA(attribute->serviceType)) continue;
                if (!candidate->IsA<IController>()) {
                    // the registry would refuse it; one bad candidate must not stop the start-up
                    Engine::Debug::LogError("Service controller " + candidate->FullName() + " is not a controller");
                    break;
                }
                matches.push_back({candidate, iface, attribute});
                types.push_back(candidate->Type());
                break;
            }
        }
        if (matches.empty()) continue;
        auto created = controllersManager.CreateControllers(types);
        controllersManager.InitializeControllers(created);
        for (std::size_t k = 0; k < matches.size() && k < created.size(); ++k) {
            if (!created[k]) continue;
            // Upcast starts from the address of the complete object, which can differ from the
            // address of its IController part. The untyped inject function in turn needs the exact
            // address of the interface.
            void* object = dynamic_cast<void*>(created[k].get());  // the controller's own class
            void* controller = matches[k].type->Upcast(object, matches[k].iface->Type());
            if (controller) matches[k].attribute->inject(controller, service);
            // Keeps a shared reference, so the controllers live at least as long as this manager
            // holds them.
            controllers_.push_back(created[k]);
        }
    }
}

std::shared_ptr<IService> ServicesManager::GetService(std::type_index type) const {
    // The registry test also accepts base classes and interfaces. The typeid test covers an
    // unregistered service, which is found only by its exact class.
    for (auto& s : _services) {
        auto* t = Engine::TypeRegistry::TypeOf(*s);
        if ((t && t->IsA(type)) || std::type_index(typeid(*s)) == type) return s;
    }
    return nullptr;
}

void ServicesManager::InjectServicesInto(void* object, const Engine::TypeInfo* type) {
    if (!object || !type) return;
    for (auto* iface : type->AllInterfaces()) {
        auto* attribute = iface->GetAttribute<InjectHandlerInterfaceAttribute>();
        if (!attribute) continue;
        // When no service fits, the handler is still called, with null, so it must accept that.
        if (void* handler = type->Upcast(object, iface->Type()))
            attribute->inject(handler, GetService(attribute->serviceType));
    }
}

std::shared_ptr<void> ServicesManager::DeserializeRecord(const DataType& type) {
    std::shared_ptr<void> record;
    if (_abstractDataSerializer) {
        try {
            record = _abstractDataSerializer->DeserializeGeneric(type);  // what Deserialize<T>() reads
        } catch (const std::exception& e) {
            // Services read their records while the root starts: a damaged text must not stop it.
            Engine::Debug::LogError("[ServicesManager] Stored record " + type.FullName() + " is unreadable (" +
                                    e.what() + "); using a default one");
        }
    }
    // Reached with null when there is no serializer, when the stored text reads as none and after
    // a failed read.
    if (!record) record = type.Create();
    // The list shares the record with the caller and keeps only the address of the type, so the
    // type object must outlive this manager.
    dynamicDatas.push_back({record, &type});
    return record;
}

void ServicesManager::Serialize() {
    if (!_abstractDataSerializer) return;
    for (auto& r : dynamicDatas) _abstractDataSerializer->Serialize(r.data, *r.type);
}

// An exception while writing is logged here; otherwise it would leave RunAsync and end the
// start-up run.
void ServicesManager::WriteRecordsAfterStep() {
    try {
        Serialize();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void ServicesManager::OnFocusChanged(bool focused) {
    if (!focused) Serialize();
}

void ServicesManager::SetInitializationData(const ServicesInitializationData& value) {
    initializationData_ = value;
    OnUpdateServiceInitializationData.Raise(initializationData_);
}

// The flag wins over the service's own state, because a service that is not an AbstractService
// cannot be set to Failed from outside and might still report something else after throwing.
ServiceState ServicesManager::StateAt(std::size_t i) const {
    return faulted_[i] ? ServiceState::Failed : _services[i]->State();
}

void ServicesManager::PushCheck(std::size_t i, ServiceState status) {
    InitializationCheckService message(ShortNameOf(*_services[i]), status);
    eventManager_->PushEvent(message);
    OnInitializationMessage.Raise(message);
}

// Being static, the coroutine reaches the manager only through self. After each wait it must test
// alive before it touches self again, since the manager may be gone by then.
Engine::Task<void> ServicesManager::RunAsync(ServicesManager* self, std::weak_ptr<char> alive,
                                             std::function<void()> callback) {
    const auto count = static_cast<std::int32_t>(self->_services.size());
    bool retryDelayDue = false;
    for (std::int32_t i = 0; i < count; ++i) {
        SetInitializationData({initializationData_.TotalCount, initializationData_.InitializedCount, i + 1});
        // A shared copy keeps the service alive while its Initialize is awaited, even if the
        // manager is destroyed meanwhile.
        auto service = self->_services[static_cast<std::size_t>(i)];
        Engine::Debug::Log("<color=green>[ServiceManager]</color> Initialize (" + std::to_string(i + 1) + "/" +
                           std::to_string(count) + "):  " + FullNameOf(*service));
        std::int64_t stepFrames = -1;  // no step ran
        const auto state = self->StateAt(static_cast<std::size_t>(i));
        // After a jump back, services in Success or Initialization are passed over without a new
        // step. One that is Failed but not necessary is tried again when the run comes by.
        if (state == ServiceState::NotInitialized || state == ServiceState::Failed) {
            if (retryDelayDue) {
                double delay = self->settings_ ? self->settings_->RetryDelaySeconds : 1.0;
                Engine::Debug::LogWarning("<color=yellow>[ServiceManager]</color> Necessary service " +
                                          FullNameOf(*service) + " failed; retrying in " +
                                          Engine::Invariant::FormatDouble(delay) + " s");
                if (delay > 0) co_await WaitRealSeconds(delay);
                if (alive.expired()) co_return;
            }
            retryDelayDue = false;
            self->PushCheck(static_cast<std::size_t>(i), ServiceState::Initialization);
            const std::int64_t startFrame = Engine::Runtime::Current().Time().frameCount;
            std::exception_ptr error;
            // Cleared before the attempt, so that StateAt shows the service's own state again
            // unless this attempt throws too.
            self->faulted_[static_cast<std::size_t>(i)] = false;
            try {
                co_await service->Initialize();
            } catch (...) {
                // Only stored here: the handling below uses self and has to wait for the alive
                // test.
                error = std::current_exception();
            }
            if (alive.expired()) co_return;
            if (error) {
                Engine::Debug::LogError("<color=red>[ServiceManager]</color> Initialize of " + FullNameOf(*service) +
                                        " threw: " + ExceptionText(error));
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    Engine::Debug::LogException(e);
                } catch (...) {
                }
                self->faulted_[static_cast<std::size_t>(i)] = true;
                if (auto* abstract = dynamic_cast<AbstractService*>(service.get()))
                    abstract->SetState(ServiceState::Failed);
            }
            // Zero means that Initialize ended in the frame it began in. Starting and ending at
            // frame 120 gives 0 and a pause before a retry; ending at 125 gives 5 and an immediate
            // retry.
            stepFrames = Engine::Runtime::Current().Time().frameCount - startFrame;
            self->PushCheck(static_cast<std::size_t>(i), self->StateAt(static_cast<std::size_t>(i)));
            self->WriteRecordsAfterStep();
        }
        std::int32_t succeeded = 0;
        // Looks at every service up to i, not just the current one, since an earlier one may have
        // failed later. States Success, Failed but not necessary, Success count as 2 and let the
        // run go on.
        for (std::int32_t j = 0; j <= i; ++j) {
            const auto s = self->StateAt(static_cast<std::size_t>(j));
            if (s == ServiceState::Success) ++succeeded;
            if (s == ServiceState::Failed && self->_services[static_cast<std::size_t>(j)]->IsNecessary()) {
                // Back to the failed service. Pause first when the step just run waited for nothing.
                retryDelayDue = stepFrames <= 0;
                // The loop's increment lands on j. If service 1 has failed at i = 2, i becomes 0
                // and the next pass handles 1; for service 0 it becomes -1, which is why i is
                // signed.
                i = j - 1;
                break;
            }
        }
        SetInitializationData({initializationData_.TotalCount, succeeded, initializationData_.InitializationStep});
    }
    // Reached once the index passes the last service, at once for an empty list. A necessary
    // service that keeps failing holds the callback back, while other failures do not.
    if (callback) callback();
}

}  // namespace Services::Core
