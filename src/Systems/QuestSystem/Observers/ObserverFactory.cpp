#include "Systems/QuestSystem/Observers/ObserverFactory.h"

namespace Systems::QuestSystem::Observers {

Engine::Component* ObserverFactory::GetObserver(const std::shared_ptr<Configurations::QuestCondition>&,
                                                const std::shared_ptr<QuestUnit>&, const std::string& name,
                                                Engine::SceneObject** made) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    if (made) *made = object;
    return nullptr;
}

}  // namespace Systems::QuestSystem::Observers
