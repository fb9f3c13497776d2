/*
 * Binds the pool of quest views, made from the scene's template, into the container; without a
 * template it logs an error and still binds a pool, of initial size 0.
 */
#include "Systems/QuestSystem/QuestUIInstaller.h"

#include "Systems/QuestSystem/UI/QuestUIController.h"
#include "engine/log/Debug.h"

namespace Systems::QuestSystem {

void QuestUIInstaller::InstallBindings(Engine::Inject::Container& container) {
    Engine::SceneObject* prototype = _questViewPrototype.Get();
    if (!prototype) Engine::Debug::LogError("[Quests] the journal has no view template; it lists nothing");
    container.BindInstance(std::make_shared<UI::QuestUIController::Pool>(
        prototype, prototype ? UI::QuestUIController::Pool::InitialSize : 0));
}

}  // namespace Systems::QuestSystem
