#pragma once
// The check panel of the craft area, in its least form: whether the selected recipe can be crafted.
//
// - CreateResourcesSlots(data): nothing selected (no group, or an empty one) logs the warning
//   "[CraftPanel] Cant Craft Without Pivot" and raises nothing; else SetActiveCraftButton with the
//   model's CanCraft(data).
// - SetActiveCraftButton(result): Yes shows the start-button panel, hides the refusal panel and raises
//   OnCraftInfoSet(true); No hides both and raises nothing; any refusal hides the start button, shows
//   the refusal panel and raises OnCraftInfoSet(false).
// - While shown it checks on every CraftModel::OnRecipeChanged, and once when shown.
#include "Architecture/Core/View/UIController.h"
#include "Game/Core/CraftSystem/CanCraftResult.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class CraftCheckUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::SceneObject> craftButtonPanel;  // scene data, optional
    Engine::Ref<Engine::SceneObject> notEnoughtPanel;   // scene data, optional

    // True when the selected recipe can be crafted now, false when it cannot.
    static Engine::Event<bool>& OnCraftInfoSet();

    void CreateResourcesSlots(const Game::Craft::CraftRuntimeData& data);
    void SetActiveCraftButton(Game::Craft::CanCraftResult result);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void CheckModel();

    Engine::EventToken recipe_;
};

ENGINE_TYPE(CraftCheckUIController, "Game.UI.CraftCheckUIController").Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
