#pragma once
// The recipe list of the crafting menu: one slot per recipe of the place the player crafts at (the
// scene's CraftModel, read at each use), in the model's order. A slot shows the result item's name and
// icon; its button's click data is the recipe row (CraftPivot), and a click selects that recipe: every
// listed row of the same recipe id, through CraftModel::SelectRecipe. Each slot is greyed by what
// CanCraft answers for it (multiplier 1): Yes all white; PlayerLevel and WorkbenchLevel icon and name
// at 0.5; any other refusal a white icon and a grey name. The slots' game buttons form `_group`, so
// the clicked one shows its selected frame.
//
// Rebuilt when shown, on CraftController::OnWorkbenchChanged and on CraftModel::OnLevelChanged (the
// last two only while shown). The slots come from `spawner` (its own object's SlotSpawner when unset).
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {
class CraftController;
class CraftModel;
}  // namespace Game::Craft

namespace Game::UI {

class CraftBlueprintsUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using PivotPtr = std::shared_ptr<Game::DataBase::Classes::CraftPivot>;

    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;  // scene data
    Engine::Ref<SimpleUISlot> slotTemplate;                                     // scene data
    Engine::Ref<Patterns::Portable::UI::Buttons::GameButtonGroup> _group;       // scene data, optional

    // Authoring: a recipe slot (icon, name, button, selected frame) under `parent`, inactive.
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent);
    static Game::Craft::CraftModel* Model();
    static Game::Craft::CraftController* Controller();

    // From the model's current recipes; nothing without a model.
    void Rebuild();
    void CreateSlots(const Game::Craft::CraftRuntimeData& data);
    void Select(const PivotPtr& pivot);

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Game::Craft::CraftPivots shown_;
    Engine::EventToken workbench_, level_;
};

ENGINE_TYPE(CraftBlueprintsUIController, "Game.UI.CraftBlueprintsUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
