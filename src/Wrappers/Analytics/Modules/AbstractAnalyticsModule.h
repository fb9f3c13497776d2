#pragma once
// An analytics module with the behaviour it reports to and the bus it listens on, both given at
// construction (the bus may be none: the module then has nothing to listen to on it). Subscribing
// twice adds nothing; Unsubscribe removes exactly what Subscribe added.
#include <memory>
#include <vector>

#include "Architecture/EventManager/EventManager.h"
#include "Services/ConcreteServices/Analytics/IAnalyticsBehaviour.h"
#include "Wrappers/Analytics/Modules/IAnalyticsModule.h"
#include "engine/events/Event.h"

namespace Wrappers::Analytics {

class AbstractAnalyticsModule : public IAnalyticsModule, public std::enable_shared_from_this<AbstractAnalyticsModule> {
public:
    using IAnalyticsBehaviour = Services::ConcreteServices::Analytics::IAnalyticsBehaviour;

    AbstractAnalyticsModule(std::shared_ptr<IAnalyticsBehaviour> behaviour,
                            Architecture::EventManager::EventManager* eventManager)
        : Behaviour(std::move(behaviour)), EventManager(eventManager) {}
    void Subscribe() override {}
    void Unsubscribe() override {}

protected:
    // Bus subscriptions of a module held by a shared_ptr (a module gone stops reporting).
    template <class M, class H>
    void Follow(H handler, bool on) {
        if (!EventManager) return;
        auto self = std::static_pointer_cast<M>(shared_from_this());
        const bool subscribed = EventManager->IsSubscribed(self, handler);
        if (on && !subscribed) EventManager->SubscribeTo(self, handler);
        if (!on && subscribed) EventManager->UnSubscribeTo(self, handler);
    }
    // A static event's handler bound to this module's life; `token` holds it while subscribed.
    template <class... Args, class F>
    void Follow(Engine::Event<Args...>& event, Engine::EventToken& token, F handler, bool on) {
        if (token) event.Remove(token);
        token = {};
        if (on) token = event.Add(shared_from_this(), std::function<void(Args...)>(std::move(handler)));
    }

    std::shared_ptr<IAnalyticsBehaviour> Behaviour;
    Architecture::EventManager::EventManager* EventManager;
};

}  // namespace Wrappers::Analytics
