/*
 * Sets up the extractor in the game scene: its controller, its panel in the inventory menu, one
 * placed pit and a template for further pits. BuildPit serves both the placed pit and the
 * template, which differ only in the entity id. The canvas with the inventory menu and the
 * workbench controller are looked up, not created, so they must be built earlier. Summary reads
 * the state back from a pit found by name.
 */
#include "ExtractorSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/AdvancedWorkbenchModule.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorController.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorUIController.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorUpgradeUIController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsUIController.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Game::Craft::Workbenches::AdvancedWorkbenchModule;
using Game::UI::ExtractorUIController;

// The balance id is the template's name for each pit built here, so they share one design entry,
// while the entity id tells them apart.
void BuildPit(Engine::SceneObject& pit, std::int32_t id) {
    pit.AddComponent<Game::Environment::Effector::OutlineEffector>();
    pit.AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(
        ExtractorSceneContent::PitTemplate);
    pit.AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
    auto* module = pit.AddComponent<AdvancedWorkbenchModule>();
    // The progress display sits on the pit itself, and the module is handed a pointer to it.
    module->progress = pit.AddComponent<Game::Interaction::GameInteractables::WorldCanvasProgress>();
    pit.AddComponent<Patterns::ECS::GameEntity>();
}

// Returns the component for the caller to store; the object itself hangs under the parent.
Engine::Button* Button(Engine::SceneObject& parent, const char* name, const char* label) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(label);
    return object->AddComponent<Engine::Button>();
}

// Adds the panel to a menu that already exists. Without the menu nothing is made here, but
// BuildGameScene still sets up the controller and the pit.
void BuildPanel(Engine::SceneObject& canvas) {
    Engine::Transform* found = canvas.GetTransform().Find("GameScreens/PlayerCanvas/InventoryMenu");
    auto* menu = found ? found->Owner()->GetComponent<Game::UI::InventoryMenuUIController>() : nullptr;
    if (!menu) return;
    Engine::SceneObject* object = Engine::CreateChild(*menu->Owner(), "Extractor");
    auto* panel = object->AddComponent<ExtractorUIController>();
    panel->Reset();
    panel->panelName = Engine::CreateChild(*object, "Name")->AddComponent<Engine::Text>();
    // The pairs hold the addresses of the panel's two slot fields, so one loop can create and
    // store both. Each slot is switched on explicitly because it is used directly here, not kept
    // as a pattern to copy.
    for (auto [slot, name] : {std::pair{&panel->receiverSlot, "Input"}, std::pair{&panel->resultSlot, "Output"}}) {
        *slot = Game::QuickSlots::QuickSlotsUIController::CreateSlotTemplate(*object, name);
        (*slot)->Owner()->SetActive(true);
    }
    panel->takeButton = Button(*object, "Take", "Take");
    panel->fillButton = Button(*object, "Fill", "Fill");
    auto* progress = Engine::CreateChild(*object, "Progress")->AddComponent<Game::UI::CraftProgressUIController>();
    // Reset comes before the two assignments below, so whatever it sets in those fields, the parts
    // made here are the ones that stay.
    progress->Reset();
    progress->ProgressText = Engine::CreateChild(*progress->Owner(), "Time")->AddComponent<Engine::Text>();
    progress->ProgressFill = Engine::CreateChild(*progress->Owner(), "Fill")->AddComponent<Engine::Image>();
    panel->ProgressPanel = progress;
    Engine::CreateChild(*object, "Upgrade")->AddComponent<Game::UI::ExtractorUpgradeUIController>()->Reset();
    // Runs once the slots, buttons, progress and upgrade parts are all in place, since a child
    // added later would be missed by this pass.
    panel->CollectChildren();
    // The menu existed before this panel did, so the panel is added to its list and the menu then
    // collects its children again.
    menu->panels.push_back(Engine::Ref<Architecture::Core::View::UIController>(panel));
    menu->CollectChildren();
    // Comes last, after the collecting, so the panel is fully wired but starts hidden.
    object->SetActive(false);
}

}  // namespace

void ExtractorSceneContent::RegisterTemplates(Engine::Templates& templates) {
    // The template carries the id 0 as a placeholder; PitId is reserved for the pit placed in
    // BuildGameScene.
    if (!templates.Has(PitTemplate))
        templates.Register(PitTemplate, [](Engine::SceneObject& pit) { BuildPit(pit, 0); });
}

void ExtractorSceneContent::BuildGameScene(const GameSceneContext& scene) {
    // A canvas is required here: the pointer is dereferenced at once, unlike in the equipment
    // screen's build, which accepts null.
    Engine::SceneObject& canvas = *scene.canvas;
    Engine::SceneObject* host = Engine::SceneObject::Create("Extractors");
    auto* controller = host->AddComponent<Game::UI::ExtractorController>();
    // If no workbench controller is in the scene yet, the field keeps its default, so the content
    // that creates one has to be built first.
    if (auto* benches = Engine::Runtime::Current().FindObjectOfType<Game::Craft::Workbenches::WorkbenchController>())
        controller->workbenchController = benches;
    host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
    BuildPanel(canvas);
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());

    // Named after the template because Summary searches for the pit by that name.
    Engine::SceneObject* pit = Engine::SceneObject::Create(PitTemplate);
    pit->GetTransform().SetPosition({1.5f, 0.0f, -2.0f});
    BuildPit(*pit, PitId);
}

std::string ExtractorSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    Engine::SceneObject* pit = Engine::Runtime::Current().FindObject(PitTemplate);
    auto* module = pit ? pit->GetComponent<AdvancedWorkbenchModule>() : nullptr;
    if (!module) return {};
    // Adds up item counts, not records: records of 3 and 2 give "5". A storage that doesn't exist
    // counts as "0".
    auto count = [](const AdvancedWorkbenchModule::StoragePtr& storage) {
        int n = 0;
        if (storage)
            for (const auto& record : storage->AllRecords()) n += record->Count();
        return std::to_string(n);
    };
    // The first piece is made a std::string because two plain character pointers can't be joined
    // with +. Five items waiting and none finished read "(5 in, 0 out, a process)" while the
    // module isn't empty.
    return std::string("  extractor: ") + PitTemplate + " (" + count(module->SourceStorage()) + " in, " +
           count(module->TargetStorage()) + " out, " + (module->IsEmpty() ? "no process)" : "a process)") + "\n";
}

}  // namespace Content::Scenes
