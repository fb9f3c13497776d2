/*
 * Clones the template's whole scene object under the content transform and remembers the view
 * found on each copy.
 */
#include "Game/UI/LootboxUIController.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Game::UI {

LootboxView* LootboxUIController::CreateView() {
    auto* source = viewTemplate.Get();
    if (!source) return nullptr;
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*source->Owner(), content.Get());
    if (!copy) return nullptr;
    // Activated explicitly, so the copy does not depend on the template's own active state.
    copy->SetActive(true);
    auto* created = copy->GetComponent<LootboxView>();
    if (created) views_.emplace_back(created);
    return created;
}

}  // namespace Game::UI
