/*
 * Finds and caches the scene's manager and announces each switch of root screen by its type.
 */
#include "Game/UI/GameUIManager.h"

#include "Game/UI/GameCanvasUIController.h"
#include "engine/core/Runtime.h"

namespace Game::UI {

GameUIManager* GameUIManager::Instance() {
    if (!instance_ && Engine::Runtime::HasCurrent())
        instance_ = Engine::Runtime::Current().FindObjectOfType<GameUIManager>();
    return instance_.Get();
}

// The event is a function static, so listeners can subscribe before a manager exists.
Engine::Event<std::type_index>& GameUIManager::OnChangeActive() {
    static Engine::Event<std::type_index> event;
    return event;
}

GameUIManager::UIController* GameUIManager::SetActiveController(UIController* panel) {
    UIController* shown = UIControllerParent::SetActiveController(panel);
    // typeid of the dereferenced pointer gives the panel's actual class; a null panel raises
    // nothing.
    if (panel) OnChangeActive().Raise(std::type_index(typeid(*panel)));
    return shown;
}

void GameUIManager::OnStart() { SetActiveController<GameCanvasUIController>(); }

}  // namespace Game::UI
