/*
 * Opens a screen chosen by class name in scene data. The name is first resolved to a registered
 * type, then to a live screen below the root, then to that screen's parent; both are found before
 * anything is activated, so a failed lookup leaves the current screen unchanged.
 */
#include "Game/Modules/GameInteractables/OpenUIController.h"

#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/UI/GameUIManager.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

void OpenUIController::Action() {
    const Engine::TypeInfo* type = Engine::TypeRegistry::FindByAnyName(UIControllerType);
    // Only screen controllers: a name may not open, nor search for, anything else.
    if (!type || !type->IsA<Architecture::Core::View::UIController>()) {
        Engine::Debug::LogException("Null reference", "NullReferenceException", this);
        return;
    }
    auto* root = Game::UI::GameUIManager::Instance();
    Architecture::Core::View::UIController* screen = root ? root->GetControllerRecursive(type->Type()) : nullptr;
    // A screen can only have been found through root, so root is non-null here and in the
    // activation below.
    Architecture::Core::View::UIControllerParent* parent = screen ? root->GetParentOf(screen) : nullptr;
    if (!screen || !parent) {
        Engine::Debug::LogException("No Controller", "Exception", this);
        return;
    }
    root->SetActiveController(parent);
    parent->SetActiveController(screen);
}

ENGINE_TYPE(OpenUIController, "Game.Interaction.GameInteractables.OpenUIController")
    .Base<Game::Interaction::InteractableModule>()
    .Field("UIControllerType", &OpenUIController::UIControllerType);

}  // namespace Game::Interaction::GameInteractables
