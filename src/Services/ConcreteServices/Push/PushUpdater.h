/*
 * Declares the polling component and a listener component that meet only in a static event. The
 * updater calls its back-end's LoadMessage and does not take messages from it directly: a batch
 * has to be passed to OnRemoteMsgRecieved, which raises the event for the enabled listeners.
 */
#pragma once
// Polls the remote push back-end every 10 seconds of game time and broadcasts received messages.
#include <memory>
#include <vector>

#include "Services/ConcreteServices/Push/IRemotePushService.h"
#include "Services/ConcreteServices/Push/RemoteData.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Services::ConcreteServices {

class PushUpdater : public Engine::Component {
public:
    static constexpr double UpdatePeriod = 10.0;

    // One event shared by all updaters, so a listener hears batches whichever instance raised
    // them.
    static Engine::Event<const std::vector<RemoteData>&> OnRemoteMessageRecievedEvent;

    const std::shared_ptr<IRemotePushService>& RemoteBehavior() const { return remoteBehavior; }
    // Shares ownership of the back-end; null is allowed and makes each poll do nothing.
    void SetRemoteBehavior(std::shared_ptr<IRemotePushService> behavior) { remoteBehavior = std::move(behavior); }

    void OnStart() override;
    void UpdateRemoteMessages();
    void OnRemoteMsgRecieved(const std::vector<RemoteData>& data);

private:
    std::shared_ptr<IRemotePushService> remoteBehavior;
};

class PushListener : public Engine::Component {
public:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    std::size_t HandlerCount() const { return _handlers.size(); }

private:
    void OnMessages(const std::vector<RemoteData>& data);
    std::vector<std::shared_ptr<INotificationHandler>> _handlers;
    [[maybe_unused]] bool _isGoldAlreadyHandled = false;
    // Identifies the handler added in OnEnable; OnDisable needs it to remove that same handler.
    Engine::EventToken subscription_;
};

class PushController : public Engine::Component {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace Services::ConcreteServices
