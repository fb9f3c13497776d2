#pragma once
// The GPU spawner's panel: the drop-down of templates, the count slider (its value shown as text)
// and the apply button, each acting on GPUSpawner::Instance() (nothing without one).
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tools::Development {

class GPUSpawnerUIContoller : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Text> _spawndedCount;
    Engine::Ref<Engine::Dropdown> _dropDown;

    // One option per object, in order, labelled with its name (missing objects give no option).
    void InitializeDropDown(const std::vector<Engine::Ref<Engine::SceneObject>>& objects);
    void SetCount(const Engine::Slider& slider);
    void SetPrimitive(const Engine::Dropdown& dropDown);
    void ApplyButton();
};

}  // namespace Tools::Development
