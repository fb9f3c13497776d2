/*
 * Builds the crafting part of the game scene and describes its state as text. BuildGameScene makes
 * the object that carries the model and both controllers, then sees to the bench template and
 * places one bench. The template and the placed bench share the same building code and differ in
 * their id: 0 in the template, BenchId in the scene. Summary keeps no pointers from the build; it
 * finds the model and the bench again through the current runtime, by type and by name.
 */
#include "CraftSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchInteraction.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/types/TypeRegistry.h"

namespace Content::Scenes {

using Game::Craft::Workbenches::WorkbenchModule;

// The bench object itself carries the progress display, and the module gets a direct pointer to
// it. A bench made from the template has id 0 until someone gives it its own.
void CraftSceneContent::BuildBench(Engine::SceneObject& bench, std::int32_t id) {
    bench.AddComponent<Game::Environment::Effector::OutlineEffector>();
    bench.AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(BenchTemplate);
    bench.AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
    auto* module = bench.AddComponent<WorkbenchModule>();
    module->progress = bench.AddComponent<Game::Interaction::GameInteractables::WorldCanvasProgress>();
    bench.AddComponent<Patterns::ECS::GameEntity>();
}

void CraftSceneContent::RegisterTemplates(Engine::Templates& templates) {
    // The check lets this be called again for the same registry without registering the name
    // twice.
    if (!templates.Has(BenchTemplate))
        templates.Register(BenchTemplate, [](Engine::SceneObject& bench) { BuildBench(bench, 0); });
}

void CraftSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    Engine::SceneObject* crafting = Engine::SceneObject::Create("Crafting");
    crafting->AddComponent<Game::Craft::CraftModel>();
    auto* workbenches = crafting->AddComponent<Game::Craft::Workbenches::WorkbenchController>();
    auto* controller = crafting->AddComponent<Game::Craft::CraftController>();
    controller->WorkbenchController = workbenches;
    // The list puts the workbench controller ahead of the craft controller, which holds a pointer
    // to it.
    crafting->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(workbenches), Engine::Ref<Engine::Component>(controller)};
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());

    Engine::SceneObject* bench = Engine::SceneObject::Create(BenchTemplate);
    bench->GetTransform().SetPosition({-1.5f, 0.0f, -1.0f});
    BuildBench(*bench, BenchId);
}

std::string CraftSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto& runtime = Engine::Runtime::Current();
    const auto* model = runtime.FindObjectOfType<Game::Craft::CraftModel>();
    if (!model) return {};
    const Game::Craft::CraftRuntimeData state = model->CraftRuntimeData();
    std::string text = "  crafting: " + std::to_string(state.AvailableRecipes.size()) + " recipe rows by hand";
    // The selection may be null or an empty list, and front() is valid for neither. Of several
    // entries only the first is named.
    if (state.SelectedRecipeId && !state.SelectedRecipeId->empty())
        text += ", recipe " + std::to_string(state.SelectedRecipeId->front()->RecepieId) + " selected";
    text += " (" + Engine::TypeRegistry::EnumName(state.State) + ", level " + std::to_string(state.SourceLevel) + ")";
    const auto& process = model->Process();
    text += process ? "; a process at place " + std::to_string(process->InstanceId) : "; no process";
    text += "\n";

    std::string benches;
    // The lookup is by name, so at most one bench is described. BuildBench does not add
    // WorkbenchInteraction itself; without it the bench is left out and the line says "none". An
    // idle bench reads "WorkTable (place 5001, no process)".
    if (auto* bench = runtime.FindObject(BenchTemplate))
        if (auto* module = bench->GetComponent<WorkbenchModule>();
            module && bench->GetComponent<Game::Craft::Workbenches::WorkbenchInteraction>()) {
            auto* id = module->GameIdentifier();
            benches = std::string(BenchTemplate) + " (place " + std::to_string(id ? id->HandlerId() : 0) +
                      (module->IsEmpty() ? ", no process)" : ", a process)");
        }
    text += "  workbenches: " + (benches.empty() ? std::string("none") : benches);
    if (auto* inbox = Game::InboxStorageController::Instance())
        text += "; inbox: " + std::to_string(inbox->InboxStorage()->SlotsCount()) + " stacks";
    return text + "\n";
}

}  // namespace Content::Scenes
