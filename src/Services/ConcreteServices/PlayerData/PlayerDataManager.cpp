#include "Services/ConcreteServices/PlayerData/PlayerDataManager.h"

#include "Services/ConcreteServices/PlayerData/PlayerNameModel.h"
#include "Services/Core/ServicesManager.h"
#include "engine/log/Debug.h"
#include "engine/tasks/MainThread.h"

namespace Services::ConcreteServices::PlayerData {

std::shared_ptr<class PlayerData> PlayerDataManager::_playerData;
Engine::Event<std::shared_ptr<class PlayerData>> PlayerDataManager::OnPlayerReceived;

std::shared_ptr<class PlayerData> PlayerDataManager::PlayerData() {
    if (!_playerData) _playerData = std::make_shared<class PlayerData>(PlayerNameModel::Name());
    return _playerData;
}

std::shared_ptr<PlayerDataBehaviour> PlayerDataManager::Behaviour() {
    if (!_behaviour) _behaviour = std::make_shared<AndroidNativeDataBehaviour>();
    return _behaviour;
}

void PlayerDataManager::Inject(Core::ServicesManager& servicesManager, ::Architecture::EventManager::EventManager&) {
    _authenticationManager = servicesManager.GetService<Native::Authentication::AuthenticationManager>();
    if (!_authenticationManager) Engine::Debug::LogError("AuthenticationService Missed!");
}

void PlayerDataManager::ApplyPlayerData(std::shared_ptr<class PlayerData> data) {
    _playerData = data;
    OnPlayerReceived.Raise(data);
    SetState(Core::ServiceState::Success);
}

Engine::Task<bool> PlayerDataManager::Initialize() {
    if (State() != Core::ServiceState::Initialization) {
        SetState(Core::ServiceState::Initialization);
        // The sign-in state belongs to the main thread: it is read here, not on the worker.
        const bool signedIn = _authenticationManager && _authenticationManager->IsConnected();
        auto behaviour = Behaviour();
        std::weak_ptr<PlayerDataManager> self = weak_from_this();
        // The task is made before the await: g++ 12 destroys captures of a lambda temporary inside a
        // co_await expression twice.
        Engine::Task<void> query = Engine::RunOnWorker([signedIn, behaviour, self] {
            if (!signedIn) return;
            behaviour->Initialize([self](std::shared_ptr<class PlayerData> data) {
                // Back-ends may answer on any thread; the profile is applied on the main one.
                Engine::MainThread::RunOrEnqueue([self, data] {
                    if (auto manager = self.lock()) manager->ApplyPlayerData(data);
                });
            });
        });
        co_await query;
    }
    SetState(Core::ServiceState::Success);
    co_return State() == Core::ServiceState::Success;
}

}  // namespace Services::ConcreteServices::PlayerData
