/*
 * Puts a chest, a box and a crate into the game scene, together with the loot system and the panel
 * that shows loot in the inventory menu. One builder function per container serves two uses: as a
 * registered template with id 0, and through Place for the scene's own container with a fixed id.
 * BuildGameScene adds the controller, system and panel before it places the containers. Summary
 * later finds these objects by their names and reports the storage each one has bound.
 */
#include "ContainersSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/LootSystem.h"
#include "Game/Core/ECS/Systems/LootSystem/LootUIController.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/Modules/GameInteractables/StorageHandlerComponent.h"
#include "Game/UI/ChestController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Game::Core::Development::Systems::LootSystem;
using Game::Core::Development::Systems::LootUIController;
using Game::Interaction::GameInteractables::ChestModule;
using Game::Interaction::GameInteractables::StorageHandlerComponent;
namespace Components = Game::Core::Development::Components;

// An entity with its persistent id and design name; its modules come after. `keyed`: the id component
// is there even without an id (a part the player builds gets its id when it is placed).
void BuildEntity(Engine::SceneObject& object, const char* balanceId, std::int32_t id, bool keyed = true) {
    object.AddComponent<Game::Environment::Effector::OutlineEffector>();
    object.AddComponent<Components::BalanceIdComponent>()->SetBalanceId(balanceId);
    // With keyed false and id 0 the component is left out, which is the case for a chest made from
    // its template. A box from its template has the component with id 0, and the scene's own
    // containers have it with their fixed ids.
    if (keyed || id != 0) object.AddComponent<Components::GameIdComponent>()->SetHandlerId(id);
}

void BuildChest(Engine::SceneObject& chest, std::int32_t id) {
    BuildEntity(chest, ContainersSceneContent::ChestTemplate, id, false);
    chest.AddComponent<ChestModule>();
    // The entity goes on after the module, as in the other builders, so the module that Stacks
    // later asks the entity for is already on the object.
    chest.AddComponent<Patterns::ECS::GameEntity>();
}

void BuildBox(Engine::SceneObject& box, std::int32_t id) {
    BuildEntity(box, ContainersSceneContent::BoxTemplate, id);
    box.AddComponent<StorageHandlerComponent>();
    box.AddComponent<Patterns::ECS::GameEntity>();
}

// The loot system gives it its loot component, storage and open option.
void BuildCrate(Engine::SceneObject& crate, std::int32_t id) {
    BuildEntity(crate, ContainersSceneContent::CrateTemplate, id);
    crate.AddComponent<Patterns::ECS::GameEntity>();
}

// Creates a container directly from its builder, without the template registry. The object's name
// matters: Summary searches for it by the template name passed here.
void Place(void (*build)(Engine::SceneObject&, std::int32_t), const char* name, std::int32_t id,
           const Engine::Vector3& position) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    build(*object, id);
}

// Adds the loot panel to the player's inventory menu and registers it there as one of the menu's
// panels.
void BuildLootPanel(Engine::SceneObject& canvas) {
    Engine::Transform* found = canvas.GetTransform().Find("GameScreens/PlayerCanvas/InventoryMenu");
    auto* menu = found ? found->Owner()->GetComponent<Game::UI::InventoryMenuUIController>() : nullptr;
    // Without a player canvas holding that menu there is no place for the panel, and the scene
    // goes on without it.
    if (!menu) return;
    Engine::SceneObject* object = Engine::CreateChild(*menu->Owner(), "Loot");
    auto* panel = object->AddComponent<LootUIController>();
    // Reset comes before the assignments, so it cannot overwrite the fields set below.
    panel->Reset();
    panel->_root = Engine::CreateChild(*object, "Slots");
    panel->_slotSpawner = panel->_root->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    // The slot template is a child of the panel itself and not of Slots, so it does not mix with
    // the slots' own container.
    panel->_slotPrefab = LootUIController::CreateSlotTemplate(*object);
    Engine::SceneObject* take = Engine::CreateChild(*object, "TakeAll");
    Engine::CreateChild(*take, "Text")->AddComponent<Engine::Text>()->SetText("Take all");
    panel->_takeButton = take->AddComponent<Engine::Button>();
    menu->panels.push_back(Engine::Ref<Architecture::Core::View::UIController>(panel));
    // Called after the new panel has been added to the list and while its object is still active;
    // the panel is switched off afterwards.
    menu->CollectChildren();
    object->SetActive(false);
}

// What the summary shows of one container; it binds no storage.
std::string Stacks(Engine::SceneObject* object) {
    auto* entity = object ? object->GetComponent<Patterns::ECS::GameEntity>() : nullptr;
    // An object marked for destruction can still be found by name until it is removed, so it is
    // reported as gone as well.
    if (!Engine::Exists(entity) || object->DestroyPending()) return "gone";
    std::shared_ptr<Game::Inventory::ItemStorage> storage;
    if (auto* chest = entity->Get<ChestModule>()) storage = chest->BoundStorage();
    // The box's storage is asked for when the chest module gave none. Both calls read a storage
    // that is already bound, so printing the summary does not open a container.
    if (auto* box = entity->Get<StorageHandlerComponent>(); box && !storage) storage = box->BoundStorage();
    // A bound storage with a slot count of 3 gives "3 stacks"; an entity with no bound storage
    // gives "not opened".
    return storage ? std::to_string(storage->SlotsCount()) + " stacks" : "not opened";
}

}  // namespace

// Templates are built with id 0, as a fixed id would be repeated in each copy. A key that is
// already registered keeps its template.
void ContainersSceneContent::RegisterTemplates(Engine::Templates& templates) {
    if (!templates.Has(ChestTemplate))
        templates.Register(ChestTemplate, [](Engine::SceneObject& chest) { BuildChest(chest, 0); });
    if (!templates.Has(BoxTemplate))
        templates.Register(BoxTemplate, [](Engine::SceneObject& box) { BuildBox(box, 0); });
    if (!templates.Has(CrateTemplate))
        templates.Register(CrateTemplate, [](Engine::SceneObject& crate) { BuildCrate(crate, 0); });
}

void ContainersSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& systems = *scene.systems;
    Patterns::ECS::SystemsManager& runner = *scene.runner;
    Engine::SceneObject& canvas = *scene.canvas;
    Engine::SceneObject* chests = Engine::SceneObject::Create("Chests");
    auto* controller = chests->AddComponent<Game::UI::ChestController>();
    // The helper's list is replaced as a whole, so the chest controller is the one entry in it.
    chests->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
    systems.AddComponent<LootSystem>();
    // The runner collects again after LootSystem is added, so that it takes in the new system.
    runner.Collect();
    BuildLootPanel(canvas);
    // The registry is needed for later copies; the three containers below are placed even when
    // there is none.
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());

    Place(BuildChest, ChestTemplate, ChestId, {2.0f, 0.0f, -1.5f});
    Place(BuildBox, BoxTemplate, BoxId, {2.5f, 0.0f, 0.5f});
    Place(BuildCrate, CrateTemplate, CrateId, {-2.0f, 0.0f, 1.5f});
}

std::string ContainersSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto& runtime = Engine::Runtime::Current();
    // The loot system stands for a loaded game scene: without it the summary has no container
    // line, instead of three containers reported as gone.
    if (!runtime.FindObjectOfType<LootSystem>()) return {};
    return "  containers: chest " + Stacks(runtime.FindObject(ChestTemplate)) + ", box " +
           Stacks(runtime.FindObject(BoxTemplate)) + ", crate " + Stacks(runtime.FindObject(CrateTemplate)) + "\n";
}

}  // namespace Content::Scenes
