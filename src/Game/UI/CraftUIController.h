#pragma once
// The craft area of the crafting menu: the check panel, the progress panel or the take panel (by the
// crafting model's state), the result preview under them, the find button and the premium button.
//
// - While shown it follows CraftModel: OnRecipeChanged -> SetCraftInfo, OnMultiplierChanged ->
//   UpdateResourcesSlots, OnStateChanged -> SetState; being shown runs SetState(model state), then
//   SetCraftInfo(model selection).
// - SetState(state) logs "[CraftProgressUIController] -> Set State <name>"; None shows no panel,
//   SelectRecipe the check panel, Progress the progress panel, Take only the take panel; a value
//   outside the enum throws std::out_of_range ("craftState").
// - SetCraftInfo(rows): a process of the model wins (its recipe rows and its state); else the rows
//   given, SelectRecipe when there is at least one, None otherwise. Then UpdatePanel.
// - The find button (its listeners removed at every update) points the drop scanner at the raw
//   resources the selection lacks: for NotCraft the selected results themselves, for ResourceLack the
//   lacking ingredients that no recipe makes; hidden for anything else and for an empty list.
// - The premium button is set up with price 0 for ResourceLack, and a price of 0 hides it.
// - TakeCrafted (the take panel's button): the controller adds the results, or says "Inventory is full!".
#include <cstdint>
#include <optional>
#include <vector>

#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/CraftSystem/CanCraftResult.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "Game/Core/CraftSystem/CraftStates.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Game::Craft {
class CraftController;
}

namespace Game::UI {

class CraftCheckUIController;
class CraftProgressUIController;
class ResultUIController;

class CraftUIController : public Architecture::Core::View::UIControllerParent {
public:
    // Scene data (each optional).
    Engine::Ref<CraftCheckUIController> checkPanelController;
    Engine::Ref<CraftProgressUIController> progressController;
    Engine::Ref<ResultUIController> resultController;
    Engine::Ref<Engine::SceneObject> TakePanel;
    Engine::Ref<Engine::Button> findButton;
    Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot> premiumCraftButton;

    static Game::Craft::CraftController* Controller();

    // The lacking ingredient ids of the selected recipe, in row order.
    static std::vector<std::int32_t> MissingItems();
    // The items the find button points to (empty: the button hides).
    static std::vector<std::int32_t> ItemsToFind(Game::Craft::CanCraftResult result,
                                                 const std::optional<Game::Craft::CraftRecords>& ingredients,
                                                 const std::optional<Game::Craft::CraftPivots>& rows);

    void SetState(Game::Craft::CraftStates state);
    void SetCraftInfo(const std::optional<Game::Craft::CraftPivots>& recipes);
    void UpdatePanel(const std::optional<Game::Craft::CraftPivots>& rows, Game::Craft::CraftStates state);
    void UpdateResourcesSlots(std::int32_t factor);
    void UpdateFindButton(Game::Craft::CanCraftResult result,
                          const std::optional<Game::Craft::CraftRecords>& ingredients,
                          const std::optional<Game::Craft::CraftPivots>& rows);
    void UpdatePremCraftButton(Game::Craft::CanCraftResult result,
                               const std::optional<Game::Craft::CraftRecords>& ingredients);
    void TakeCrafted();
    // The ids the last find button update would hand to the scanner.
    const std::vector<std::int32_t>& FindTargets() const { return findTargets_; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void ShowPanel(Engine::SceneObject* object, bool state);

    std::vector<std::int32_t> findTargets_;
    Engine::EventToken recipe_, multiplier_, state_, find_;
};

ENGINE_TYPE(CraftUIController, "Game.UI.CraftUIController").Base<Architecture::Core::View::UIControllerParent>();

}  // namespace Game::UI
