/*
 * Translates the panel's widgets into settings of the GPUSpawner singleton. The slider and
 * drop-down only store Count and PrefabName; nothing is spawned or returned until ApplyButton
 * calls Respawn.
 */
#include "CommonCode/Tools/Development/GPUSpawnerUIContoller.h"

#include "CommonCode/Tools/Development/GPUSpawner.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Development {

ENGINE_TYPE(GPUSpawnerUIContoller, "Tools.Development.GPUSpawnerUIContoller")
    .Base<Architecture::Core::View::UIController>();

void GPUSpawnerUIContoller::InitializeDropDown(const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
    auto* dropDown = _dropDown.Get();
    if (!dropDown) return;
    std::vector<Engine::DropdownOption> options;
    // The label is the object's name, which SetPrimitive later stores and Respawn compares with
    // the templates, so the text must stay identical. Of two templates sharing a name, Respawn
    // picks the first.
    for (const auto& object : objects)
        if (object) options.push_back(Engine::DropdownOption{object->Name(), nullptr});
    dropDown->ClearOptions();
    dropDown->SetOptions(std::move(options));
}

void GPUSpawnerUIContoller::SetCount(const Engine::Slider& slider) {
    if (auto* text = _spawndedCount.Get()) text->SetText(Engine::Invariant::FormatFloat(slider.Value()));
    // The cast drops the fraction while the text shows the slider's value as it is: 12.7 is
    // displayed, but Count becomes 12.
    if (auto* spawner = GPUSpawner::Instance()) spawner->Count = static_cast<int>(slider.Value());
}

void GPUSpawnerUIContoller::SetPrimitive(const Engine::Dropdown& dropDown) {
    const auto& options = dropDown.Options();
    const int index = dropDown.Value();
    // An empty list or a value outside it leaves the previous PrefabName in force.
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    if (auto* spawner = GPUSpawner::Instance()) spawner->PrefabName = options[static_cast<std::size_t>(index)].text;
}

void GPUSpawnerUIContoller::ApplyButton() {
    if (auto* spawner = GPUSpawner::Instance()) spawner->Respawn();
}

}  // namespace Tools::Development
