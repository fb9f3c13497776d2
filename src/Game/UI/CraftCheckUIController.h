#pragma once
// The check panel of the craft area: the ingredients of the selected recipe with have/need counts, the
// craft time, and either the start button or the reason crafting is refused.
//
// - CreateResourcesSlots(data): nothing selected (no group, or an empty one) empties the ingredient
//   list and logs the warning "[CraftPanel] Cant Craft Without Pivot"; else the list is rebuilt from
//   data.Records, the timer shows Time x Multiplier, and SetActiveCraftButton(CanCraft(data)).
// - An ingredient slot: "have/need" (have = the inventory's stacks of that item, need = count x the
//   model's multiplier), red-tinted when short; its click selects a bare row of that item, so the
//   screen shows how the ingredient is made (or that it cannot be).
// - SetActiveCraftButton(result): Yes shows the start button and raises OnCraftInfoSet(true); every
//   refusal shows the refusal panel with its reason (tinted red) and raises OnCraftInfoSet(false); No
//   hides both and raises nothing; a value outside the enum throws std::out_of_range ("state").
// The panel is driven by the craft area (CraftUIController); while shown its start button starts the
// craft of the model's current data.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/CraftSystem/CanCraftResult.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Craft {
class CraftController;
}

namespace Game::UI {

class CraftBlueprintsUIController;

class CraftCheckUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    static constexpr Engine::Color RefusedTint{1.5f, 0.5f, 0.5f, 2.0f};

    // Scene data (each optional).
    Engine::Ref<CraftBlueprintsUIController> _recepies;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::SceneObject> notEnoughtPanel;
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> errorText;
    Engine::Ref<Engine::SceneObject> craftButtonPanel;
    Engine::Ref<Engine::Button> startCraftButton;
    Engine::Ref<Engine::Transform> resourcesRoot;
    Engine::Ref<SimpleUISlot> slotTemplate;
    // Added to the own object at initialization over resourcesRoot and the template, when unset.
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;

    // True when the selected recipe can be crafted now, false when it cannot.
    static Engine::Event<bool>& OnCraftInfoSet();
    static Game::Craft::CraftController* Controller();

    // Authoring: an ingredient slot (icon, "n/m" text, button) under `parent`, inactive.
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent);

    void CreateResourcesSlots(const Game::Craft::CraftRuntimeData& data);
    void SetActiveCraftButton(Game::Craft::CanCraftResult result);
    void UpdateCraftTime(const std::string& text);
    void ChangeMultiplier(std::int32_t delta);
    void StartCraft();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void EnsureSpawner();
    void ShowIngredients(const Game::Craft::CraftRecords& records);
    void Refuse(const std::string& format, const std::string& argument);

    Engine::EventToken start_;
};

ENGINE_TYPE(CraftCheckUIController, "Game.UI.CraftCheckUIController").Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
