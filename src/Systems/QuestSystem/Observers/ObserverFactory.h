#pragma once
// Makes the observer of a quest condition: a new scene object of the given name with the member
// component for the condition's action, added through the container (its Construct starts it
// listening), then set up with the quest and the condition. An action outside the family gets the
// named object only and answers none.
#include <memory>
#include <string>

#include "Systems/QuestSystem/Configurations/QuestCondition.h"
#include "Systems/QuestSystem/QuestUnit.h"
#include "Systems/QuestSystem/Observers/QuestAbstractObserver.h"
#include "engine/core/SceneObject.h"
#include "engine/inject/Container.h"

namespace Systems::QuestSystem::Observers {

class ObserverFactory {
public:
    void Construct(std::shared_ptr<Engine::Inject::Container> container) { _container = container; }

    // `made` (when given) receives the new object, with or without an observer on it.
    QuestAbstractObserver* GetObserver(const std::shared_ptr<Configurations::QuestCondition>& condition,
                                       const std::shared_ptr<QuestUnit>& quest, const std::string& name,
                                       Engine::SceneObject** made = nullptr);

private:
    std::weak_ptr<Engine::Inject::Container> _container;
};

}  // namespace Systems::QuestSystem::Observers
