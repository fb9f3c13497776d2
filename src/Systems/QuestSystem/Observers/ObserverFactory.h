#pragma once
// Makes the observer of a quest condition: a new scene object of the given name with the
// condition's observer component, added through the container. Until the observers exist it makes
// the named object only and answers none for every action.
#include <memory>
#include <string>

#include "Systems/QuestSystem/Configurations/QuestCondition.h"
#include "Systems/QuestSystem/QuestUnit.h"
#include "engine/core/SceneObject.h"
#include "engine/inject/Container.h"

namespace Systems::QuestSystem::Observers {

class ObserverFactory {
public:
    void Construct(std::shared_ptr<Engine::Inject::Container> container) { _container = container; }

    // `made` (when given) receives the new object, with or without an observer on it.
    Engine::Component* GetObserver(const std::shared_ptr<Configurations::QuestCondition>& condition,
                                   const std::shared_ptr<QuestUnit>& quest, const std::string& name,
                                   Engine::SceneObject** made = nullptr);

private:
    std::weak_ptr<Engine::Inject::Container> _container;
};

}  // namespace Systems::QuestSystem::Observers
