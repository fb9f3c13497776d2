#pragma once
// The radial use menu: a ring of segments, one per active member of a composite option, each
// labelled with the member's MenuName. The stick moves a pointer over the ring and highlights the
// nearest segment; a pick never uses the option directly but starts its timed use.
//
// - Initialize(module): none hides the menu and clears it; a composite whose GetAllActive() answers
//   one or more members shows the menu and builds them; an empty or failed answer changes nothing
//   else (the composite is still remembered).
// - Initialize(options): clears, then per option in order a segment from the pool (_backgroundPrefab)
//   under _backgroundsRoot at scale 1, its image turned by 180 / N degrees about the view axis and
//   filled to 1 / N, its button bound to hide the menu and start the option's use through the scene's
//   InteractionController; and a label from the pool (_optionPrefab) under _optionsRoot at scale 1
//   with the option's MenuName. The ring's layout puts segment and label i at angle i * 360 / N,
//   clockwise from the top, _range units from the centre.
// - UpdateByInput(x, y, z): nothing without segments; the pointer goes to _range * (x, y, z) and
//   shows; for input off the centre (squared length at least 1e-10) the segment whose local position
//   is nearest (x, y, z) is selected (the first in option order on ties), every other is deselected.
//   Selection is the event system's selected object.
// - ClickActiveButton(p): p in _backgroundsRoot's local space goes to world space; the segment whose
//   world position is nearest is clicked (the first on ties). ClickAndDisable(p): that, then hide and
//   clear.
// - Clear(): the segments, then the labels go back to the pool; the pointer goes to the centre and
//   its object is deactivated.
// Every reference is a handle: a segment or label destroyed elsewhere is skipped.
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/AbstractTextUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::Interaction {

class InteractionController;

class SmartUseUIController : public Architecture::Core::View::UIController {
public:
    using Slot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using Label = Patterns::Portable::UI::UISlot::AbstractTextUIModule;

    Engine::Ref<Engine::Transform> _backgroundsRoot;
    Engine::Ref<Slot> _backgroundPrefab;
    Engine::Ref<Engine::Transform> _optionsRoot;
    Engine::Ref<Label> _optionPrefab;
    Engine::Ref<Engine::Transform> _pointerTransform;
    float _range = 150.0f;

    int ButtonsCount() const { return static_cast<int>(_spawnedButtons.size()); }
    InteractionController* Controller() const;
    const std::vector<Engine::Ref<Slot>>& SpawnedButtons() const { return _spawnedButtons; }
    const std::vector<Engine::Ref<Label>>& SpawnedTexts() const { return _spawnedTexts; }
    CompositeInteractionModule* Module() const { return _module.Get(); }

    using Architecture::Core::View::UIController::Initialize;
    void Initialize(CompositeInteractionModule* module);
    void Initialize(const std::vector<InteractableModule*>& options);
    void UpdateByInput(float x, float y, float z);
    Engine::Vector3 GetPointerPosition() const;
    void UpdatePointerPosition(const Engine::Vector3& position);
    void ClickActiveButton(const Engine::Vector3& position);
    void ClickAndDisable(const Engine::Vector3& position);
    void Clear();

    // The segment whose button is selected, or none.
    Slot* SelectedButton() const;

private:
    static void SetSelected(Slot& slot, bool selected);

    std::vector<Engine::Ref<Slot>> _spawnedButtons;
    std::vector<Engine::Ref<Label>> _spawnedTexts;
    Engine::Ref<CompositeInteractionModule> _module;
};

}  // namespace Game::Interaction
