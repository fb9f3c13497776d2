#pragma once
// The result preview of the craft area: the name of the selected recipe's first result, that name
// without its quality prefixes as the description, and one slot per result row ("x" + count x the
// model's multiplier from 2 on, else no count; the item's icon on a transparent background).
// UpdateController(rows) does nothing for no rows.
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {
class CraftController;
}

namespace Game::UI {

class ResultUIController : public Architecture::Core::View::UIControllerParent {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    // Scene data (each optional).
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> panelName;
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> descriptionText;
    Engine::Ref<Engine::Transform> resultsRoot;
    Engine::Ref<SimpleUISlot> slotTemplate;
    // Created at initialization over resultsRoot and the template, when unset.
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;

    static Game::Craft::CraftController* Controller();
    // Authoring: a result slot (background, icon, count) under `parent`, inactive.
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent);

    void UpdateController(const std::optional<Game::Craft::CraftPivots>& rows);

protected:
    void Initialize() override;

private:
    void EnsureSpawner();
};

ENGINE_TYPE(ResultUIController, "Game.UI.ResultUIController").Base<Architecture::Core::View::UIControllerParent>();

}  // namespace Game::UI
