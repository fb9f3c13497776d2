/*
 * Routes ad requests to the one back-end that Inject chooses and Initialize starts, so Inject has
 * to come first. Request goes through Ask, which turns a missing back-end or an exception into a
 * failed answer. RequestAdvertise puts Answer on top, which reduces that answer to an AdsResult
 * for a callback.
 */
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"

#include <stdexcept>
#include <utility>

#include "Services/ConcreteServices/Advertisement/DummyAdvertiseBehaviour.h"
#include "Services/Core/OptionalBackends.h"
#include "Services/Core/ServicesManager.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Advertisement {

using Core::Callback;
using Core::ServiceState;

std::shared_ptr<AbstractAdvertiseBehaviour> AdvertisementManager::CreateBehaviour() {
    const Engine::TypeInfo* sdk = Core::OptionalBackends::Find(SdkBehaviourName);
    if (!sdk) return std::make_shared<DummyAdvertiseBehaviour>();
    // Present but no ads back-end: none at all.
    return Engine::TypeRegistry::CreateAs<AbstractAdvertiseBehaviour>(*sdk);
}

void AdvertisementManager::Inject(Core::ServicesManager& servicesManager,
                                  ::Architecture::EventManager::EventManager& eventManager) {
    const Core::ServiceSettings* settings =
        servicesManager.SettingsCollection()
            ? servicesManager.SettingsCollection()->GetServiceSettings<AdvertisementManager>()
            : nullptr;
    if (settings) _settings = *settings;
    _behaviour = CreateBehaviour();
    if (!_behaviour) {
        Engine::Debug::LogError(std::string(logName) + " " + SdkBehaviourName + " is no ads back-end");
        return;
    }
    // typeid on the dereferenced pointer gives the concrete back-end class; an unregistered one is
    // logged as "?".
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(std::type_index(typeid(*_behaviour)));
    Engine::Debug::Log(std::string(logName) + " CreatedApi " + (type ? type->Name() : std::string("?")));
    _behaviour->Inject(servicesManager, eventManager);
}

Engine::Task<bool> AdvertisementManager::Initialize() {
    SetState(ServiceState::Initialization);
    // The local copy keeps the back-end alive across the co_await, even if SetBehaviour replaces
    // the member meanwhile.
    std::shared_ptr<AbstractAdvertiseBehaviour> behaviour = _behaviour;
    bool ok = false;
    if (behaviour) {
        // Without a settings entry the back-end gets null.
        behaviour->InjectSettings(_settings ? &*_settings : nullptr);
        ok = co_await behaviour->Initialize();
    }
    SetState(ok ? ServiceState::Success : ServiceState::Failed);
    co_return ok;
}

AbstractAdvertiseBehaviour& AdvertisementManager::Behaviour() const {
    if (!_behaviour) throw std::logic_error("Not Initialized Behaviour");
    return *_behaviour;
}

Engine::Task<Callback<AdsData>> AdvertisementManager::Request(std::string placementId) {
    return Ask(_behaviour, std::move(placementId));
}

// Static with by-value parameters, so the coroutine frame owns the back-end and the id and needs
// no manager object while it waits.
Engine::Task<Callback<AdsData>> AdvertisementManager::Ask(std::shared_ptr<AbstractAdvertiseBehaviour> behaviour,
                                                          std::string placementId) {
    std::string error = "Not Initialized Behaviour";
    if (behaviour) {
        try {
            // The call and the await both sit inside the try, so a throw before the task exists
            // ends like one during it. If the back-end throws "no net" for placement "p1", the log
            // reads "[AdvertisementManager] Request p1 failed: no net" and the answer carries
            // AdsData{Failed, "p1"}.
            Engine::Task<Callback<AdsData>> request = behaviour->Request(placementId);
            co_return co_await request;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
    }
    Engine::Debug::LogError(std::string(logName) + " Request " + placementId + " failed: " + error);
    co_return Callback<AdsData>(false, AdsData{AdsResult::Failed, placementId}, error);
}

void AdvertisementManager::RequestAdvertise(std::string placementId, std::function<void(AdsResult)> callback) {
    if (!callback) return;
    Answer(Request(std::move(placementId)), std::move(callback)).Forget();
}

// The frame owns the callback, so it outlives the RequestAdvertise call that forgot the task. The
// success flag and error text stop here.
Engine::Task<> AdvertisementManager::Answer(Engine::Task<Callback<AdsData>> request,
                                            std::function<void(AdsResult)> callback) {
    const Callback<AdsData> answer = co_await request;
    callback(answer.Data().AdsResult);
}

}  // namespace Services::ConcreteServices::Advertisement
