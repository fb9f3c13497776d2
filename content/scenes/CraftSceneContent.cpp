#include "CraftSceneContent.h"

#include "Game/Core/CraftSystem/CraftModel.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Content::Scenes {

void CraftSceneContent::BuildGameScene() {
    Engine::SceneObject::Create("Crafting")->AddComponent<Game::Craft::CraftModel>();
}

std::string CraftSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    const auto* model = Engine::Runtime::Current().FindObjectOfType<Game::Craft::CraftModel>();
    if (!model) return {};
    const Game::Craft::CraftRuntimeData state = model->CraftRuntimeData();
    std::string text = "  crafting: " + std::to_string(state.AvailableRecipes.size()) + " recipe rows by hand";
    if (state.SelectedRecipeId && !state.SelectedRecipeId->empty())
        text += ", recipe " + std::to_string(state.SelectedRecipeId->front()->RecepieId) + " selected";
    text += " (" + Engine::TypeRegistry::EnumName(state.State) + ", level " + std::to_string(state.SourceLevel) + ")";
    const auto& process = model->Process();
    text += process ? "; a process at place " + std::to_string(process->InstanceId) : "; no process";
    return text + "\n";
}

}  // namespace Content::Scenes
