/*
 * Builds the interaction services on demand and turns the selected target plus button changes into
 * menu actions or timed uses. Creation runs in a chain, registry, selection, progress, use, with
 * each accessor first making sure the previous link exists. Each frame the selection is refreshed
 * before input is read, so a button change acts on the current target. Changes of target come back
 * through the selection's event, which is passed on class-wide and closes the menu when no target
 * is left.
 */
#include "Game/Core/Interaction/InteractionController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/Interaction/InteractionInput.h"
#include "Game/Core/Interaction/SmartUseUIController.h"
#include "engine/core/Runtime.h"

namespace Game::Interaction {

namespace {
constexpr float kCentre = 1e-10f;
}

SciptableObjects::SerializableList::InteractableList& InteractionController::InteractableList() {
    if (!_interactableList)
        _interactableList = std::make_shared<SciptableObjects::SerializableList::InteractableList>();
    return *_interactableList;
}

InteractionSelectionController& InteractionController::SelectionController() {
    if (!_interactionSelectionController) {
        // Called for its side effect: the next line passes the shared pointer itself, which would
        // still be null if nobody had asked for the registry yet.
        InteractableList();
        _interactionSelectionController = std::make_shared<InteractionSelectionController>(_interactableList);
        // The order matters: listeners of OnTargetChanged hear of the change before the menu closes.
        _interactionSelectionController->OnClosedChanged.Add(this, &InteractionController::RaiseTargetChanged);
        _interactionSelectionController->OnClosedChanged.Add(this, &InteractionController::CloseMenuForNone);
    }
    return *_interactionSelectionController;
}

InteractionUsingController& InteractionController::UseController() {
    if (!useController) {
        // Forces the selection to exist, since the progress controller keeps the pointer it is
        // given here for its whole life.
        SelectionController();
        _interactionProgressController =
            std::make_shared<InteractionProgressController>(_interactionSelectionController);
        useController = std::make_shared<InteractionUsingController>(this, _interactionProgressController);
    }
    return *useController;
}

Architecture::EventManager::EventManager* InteractionController::EventManager() const {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}

Engine::Event<InteractableModule*>& InteractionController::OnTargetChanged() {
    // One event for the whole class, created at the first call, so subscribers need no controller
    // instance and stay subscribed when one goes away.
    static Engine::Event<InteractableModule*> event;
    return event;
}

void InteractionController::OnStart() {
    if (!uiController) uiController = Engine::Runtime::Current().FindObjectOfType<SmartUseUIController>(true);
    if (!screenSpaceInput) screenSpaceInput = Engine::Runtime::Current().FindObjectOfType<InteractionInput>(true);
    if (SmartUseUIController* menu = uiController.Get()) menu->SetActive(IsActive());
    SelectionController();
    UseController();
}

void InteractionController::OnFrame() {
    InteractionSelectionController& selection = SelectionController();
    selection.Update();
    _target = selection.Closest();
    InteractionInput* input = screenSpaceInput.Get();
    // Without an input component the target is still kept up to date; only the stick and button
    // handling is skipped.
    if (!input) return;
    // The stick goes to the menu before the button is handled, so a release in this frame asks for
    // the pointer after the menu has received the latest value.
    if (_target && input->IsMoved())
        if (SmartUseUIController* menu = uiController.Get()) {
            const Engine::Vector2 stick = input->JoystickValue();
            menu->UpdateByInput(stick.x, stick.y, 0.0f);
        }
    // Acts on changes only: pressed states false, true, true, false over four frames give one
    // press and one release.
    if (const bool pressed = input->IsPressed(); pressed != _wasPressed) UpdateStateChange(pressed);
}

void InteractionController::UpdateStateChange(bool pressed) {
    // Stored before any early return, so a press made without a target is used up and does not
    // fire later if a target appears while the button is held.
    _wasPressed = pressed;
    SmartUseUIController* menu = uiController.Get();
    InteractableModule* target = SelectionController().Closest();
    if (!target) {
        if (menu) menu->Initialize(static_cast<CompositeInteractionModule*>(nullptr));
        return;
    }
    if (pressed) {
        if (auto* composite = dynamic_cast<CompositeInteractionModule*>(target)) {
            if (menu) menu->Initialize(composite);
        } else {
            UseController().Interact(target);
        }
        return;
    }
    const Engine::Vector3 pointer = menu ? menu->GetPointerPosition() : Engine::Vector3();
    // Without a menu the pointer is the default vector and the second half is true, so this return
    // also guards the menu call below. With a single segment, a centred release still goes on to
    // click it.
    if (pointer.SqrMagnitude() < kCentre && (!menu || menu->ButtonsCount() != 1)) return;
    menu->ClickActiveButton(pointer);
    // The click may have replaced the scene's menu: ask again.
    if (SmartUseUIController* current = uiController.Get()) {
        current->Initialize(static_cast<CompositeInteractionModule*>(nullptr));
        current->SetActive(false);
        current->Clear();
    }
}

void InteractionController::RaiseTargetChanged(InteractableModule* target) { OnTargetChanged().Raise(target); }

void InteractionController::CloseMenuForNone(InteractableModule* target) {
    if (target) return;
    if (SmartUseUIController* menu = uiController.Get())
        menu->Initialize(static_cast<CompositeInteractionModule*>(nullptr));
}

}  // namespace Game::Interaction
