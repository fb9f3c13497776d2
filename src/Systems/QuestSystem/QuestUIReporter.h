#pragma once
// The component through which user-interface controls report to the quest system: a menu opening
// is recorded as ("OpenMenu", menu name), then ("OpenMenu" + menu name, "").
#include <memory>
#include <string>

#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "engine/core/Component.h"
#include "engine/inject/Container.h"

namespace Systems::QuestSystem {

class QuestUIReporter : public Engine::Component, public Engine::Inject::IInjectable {
public:
    void InjectFrom(Engine::Inject::Container& container) override { container.Inject(*this); }
    void Construct(std::shared_ptr<Events::EventAggregator> aggregator) { _aggregator = std::move(aggregator); }

    void ReportEvent(const std::string& action, const std::string& value);
    void ReportUIEvent(const std::string& value);

private:
    std::shared_ptr<Events::EventAggregator> _aggregator;
};

}  // namespace Systems::QuestSystem
