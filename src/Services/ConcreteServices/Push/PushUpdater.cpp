/*
 * Runs a repeating routine that asks the back-end to load, and relays the batches given to
 * OnRemoteMsgRecieved through a static event. Listeners therefore need no reference to the
 * updater; they are subscribed from OnEnable to OnDisable.
 */
#include "Services/ConcreteServices/Push/PushUpdater.h"

#include "engine/log/Debug.h"

namespace Services::ConcreteServices {

Engine::Event<const std::vector<RemoteData>&> PushUpdater::OnRemoteMessageRecievedEvent;

void PushUpdater::OnStart() {
    Engine::StartRepeating(this, 0.0, UpdatePeriod, [this] { UpdateRemoteMessages(); });
}

void PushUpdater::UpdateRemoteMessages() {
    // The pointer is read on each tick, so a back-end set after OnStart is picked up by the next
    // one.
    if (remoteBehavior) remoteBehavior->LoadMessage();
}

void PushUpdater::OnRemoteMsgRecieved(const std::vector<RemoteData>& data) {
    Engine::Debug::Log("invoke callback in push controller");
    if (!OnRemoteMessageRecievedEvent.Empty()) OnRemoteMessageRecievedEvent.Raise(data);
}

void PushListener::OnStart() { _handlers = {}; }

void PushListener::OnEnable() {
    subscription_ = PushUpdater::OnRemoteMessageRecievedEvent.Add(
        this, [this](const std::vector<RemoteData>& data) { OnMessages(data); });
}

void PushListener::OnDisable() {
    // Removal goes by the token kept from OnEnable.
    PushUpdater::OnRemoteMessageRecievedEvent.Remove(subscription_);
    subscription_ = {};
}

void PushListener::OnMessages(const std::vector<RemoteData>& /*data*/) {}

}  // namespace Services::ConcreteServices
