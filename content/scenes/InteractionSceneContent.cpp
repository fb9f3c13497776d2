/*
 * Sets up interaction in stages. BuildGameScene makes the controller, the use counters and the
 * trigger point; BuildInterface then connects the menu and the HUD prompt to that controller, so
 * it has to run later. Input is bound at each player spawn, because the action asset comes from
 * the player's own input processor. CountUse feeds two file-wide counters that Summary prints.
 */
#include "InteractionSceneContent.h"

#include "Architecture/Core/View/UIController.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "CommonCode/Portable/Controlls/ButtonControl.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionInput.h"
#include "Game/Core/Interaction/InteractionProgressController.h"
#include "Game/Core/Interaction/InteractionProgressView.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "Game/Core/Interaction/RadialGroupHelper.h"
#include "Game/Core/Interaction/SmartUseUIController.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/UI/PlayerAttackUIController.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/Templates.h"
#include "engine/input/InputActionAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Game::Interaction::InteractionController;
using Game::Interaction::SmartUseUIController;
using Patterns::Portable::UI::UISlot::SimpleUISlot;

// Completed uses of this scene, and those of options reached through the menu (composite members).
int usesCompleted = 0;
// A use through the menu raises both counters, so this one never exceeds usesCompleted.
int usesThroughMenu = 0;

// No anchored position is set, so the child stays on its parent's centre. A size of (0, 0) makes a
// bare centre point, as used for the roots of the segments and labels.
Engine::SceneObject* CentredRect(Engine::SceneObject& parent, const char* name, Engine::Vector2 size) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    auto& t = object->GetTransform();
    t.SetAnchorMin({0.5f, 0.5f});
    t.SetAnchorMax({0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(size);
    return object;
}

// One segment: a button over a radially filled image ("ImageFill"), which the image and fill modules
// both drive.
SimpleUISlot* SegmentTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = CentredRect(parent, "Segment", {120, 120});
    object->AddComponent<Engine::Button>();
    Engine::SceneObject* fillObject = CentredRect(*object, "ImageFill", {300, 300});
    auto* fill = fillObject->AddComponent<Engine::Image>();
    fill->SetType(Engine::ImageType::Filled);
    fill->SetFillMethod(Engine::FillMethod::Radial360);
    object->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
    auto* image = object->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>();
    image->Reset();
    // Assigned after Reset, so the module ends up with the child's fill image whatever Reset
    // picked.
    image->image = fill;
    object->AddComponent<Patterns::Portable::UI::UISlot::ImageFillUIModule>()->Reset();
    // The slot is added after its modules, so they are already on the object when its Reset runs.
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    // Kept inactive so that the template itself does not show up as a segment of the menu.
    object->SetActive(false);
    return slot;
}

// Follows the same pattern as the segment: reset while active, then hidden, to serve only as the
// source for the option labels.
Patterns::Portable::UI::UISlot::TextUIModule* LabelTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = CentredRect(parent, "Label", {160, 40});
    object->AddComponent<Engine::Text>();
    auto* label = object->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>();
    label->Reset();
    object->SetActive(false);
    return label;
}

// Runs on each completed interaction. The controller's last interaction object tells the two cases
// apart: a composite one counts as a use through the menu. Without a controller or a last object,
// only the total goes up.
void CountUse() {
    ++usesCompleted;
    auto* controller = InteractionController::Instance();
    auto* used = controller ? controller->UseController().LastInteractionObject() : nullptr;
    if (used && used->IsComposite()) ++usesThroughMenu;
}

}  // namespace

void InteractionSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    auto* controller = Engine::SceneObject::Create("Interaction")->AddComponent<InteractionController>();
    // The counters are file-wide and outlive the scene, so without this a scene built again would
    // continue the old totals.
    usesCompleted = 0;
    usesThroughMenu = 0;
    Game::Interaction::InteractionProgressController::OnInteractionComplete().Add(controller, [] { CountUse(); });

    // The point sits on its target (no lag) and keeps its own rotation.
    Engine::SceneObject* point = Engine::SceneObject::Create("InteractionTrigger");
    auto* follower = point->AddComponent<Patterns::Portable::Cameras::FollowTarget>();
    follower->PositionSyncSpeed = Engine::Vector3(1.0f, 1.0f, 1.0f);
    follower->RotationSyncSpeed = Engine::Vector3();
    // The follower has no target at this point; the module is handed the follower that moves the
    // point.
    point->AddComponent<Game::Interaction::InteractionTriggerModule>()->_syncerBehaviour = follower;
}

SmartUseUIController* InteractionSceneContent::BuildSmartUse(Engine::SceneObject& canvas) {
    // The ring's rectangle is the menu's own; the segments' and labels' parents sit at its centre
    // unscaled, so a tap's local point is a point in the segments' frame.
    Engine::SceneObject* object = CentredRect(canvas, "SmartUse", {400, 400});
    object->AddComponent<Engine::Image>();
    auto* menu = object->AddComponent<SmartUseUIController>();
    // Reset comes before the roots, templates and pointer are assigned, so it cannot overwrite
    // them.
    menu->Reset();
    object->AddComponent<Game::Interaction::RadialGroupHelper>()->_smartUseUIController = menu;
    menu->_backgroundsRoot = &CentredRect(*object, "Backgrounds", {0, 0})->GetTransform();
    menu->_optionsRoot = &CentredRect(*object, "Options", {0, 0})->GetTransform();
    menu->_backgroundPrefab = SegmentTemplate(*object);
    menu->_optionPrefab = LabelTemplate(*object);
    Engine::SceneObject* pointer = CentredRect(*object, "Pointer", {40, 40});
    pointer->AddComponent<Engine::Image>();
    pointer->SetActive(false);
    menu->_pointerTransform = &pointer->GetTransform();
    // The canvas's parent controller keeps an explicit list of children, so the menu is entered by
    // hand. A canvas without that component still gets a working object tree, just no entry.
    if (auto* root = canvas.GetComponent<Architecture::Core::View::UIControllerParent>())
        root->children.emplace_back(menu);
    // Switched off last, when all parts are connected; the menu is returned hidden.
    object->SetActive(false);
    return menu;
}

void InteractionSceneContent::BuildInterface(const GameSceneContext& scene) {
    if (!scene.canvas) return;
    SmartUseUIController* menu = BuildSmartUse(*scene.canvas);
    auto* controller = InteractionController::Instance();
    // Without a controller the menu and the prompt are still built, but the spawn listener at the
    // end is not added.
    if (controller) controller->uiController = menu;

    // The HUD's interaction prompt: the on-screen button and the progress fill.
    auto* attack = Engine::Runtime::Current().FindObjectOfType<Game::UI::PlayerAttackUIController>(true);
    // The interaction view is made with the HUD's touch controls, so those must be placed first.
    // If the panel or its view is not found, the prompt is skipped silently.
    if (auto* view = attack ? attack->interactionView.Get() : nullptr) {
        Engine::SceneObject* button = Engine::CreateChild(*view->Owner(), "InteractionButton");
        button->GetTransform().SetSizeDelta({140, 140});
        button->AddComponent<Engine::Image>();
        button->SetActive(false);  // the path is set before the control takes its device control
        button->AddComponent<Patterns::Portable::Controlls::ButtonControl>()->m_ControlPath = ButtonPath;
        button->SetActive(true);
        // A child of the button, so the fill moves and hides with it.
        Engine::SceneObject* progress = Engine::CreateChild(*button, "Progress");
        progress->GetTransform().SetSizeDelta({140, 140});
        auto* fill = progress->AddComponent<Engine::Image>();
        fill->SetType(Engine::ImageType::Filled);
        progress->AddComponent<Game::Interaction::InteractionProgressView>();
    }

    if (!controller) return;
    // Nothing is bound now; the binding is made at each spawn from the new player's asset. If the
    // entity, its player, the input processor or the asset is missing, the earlier binding stays
    // as it was.
    Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Add(controller, [](Patterns::ECS::GameEntity* entity) {
        auto* player = entity ? entity->GetComponent<Game::Player::PlayerObject>() : nullptr;
        auto* input = player ? player->Input.Get() : nullptr;
        if (input && input->InputAsset()) BindInput(input->InputAsset()->asset());
    });
}

Game::Interaction::InteractionInput* InteractionSceneContent::BindInput(
    const std::shared_ptr<Engine::InputActionAsset>& asset) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // Replaces earlier inputs, inactive ones included, together with their whole objects. They are
    // destroyed at once, not later, so that an old and a new input never listen to the same
    // actions side by side. After three spawns there is still one.
    for (auto* old : runtime.FindObjectsOfType<Game::Interaction::InteractionInput>(true))
        runtime.DestroyImmediate(old->Owner());
    Engine::SceneObject* object = Engine::SceneObject::Create("InteractionInput");
    object->SetActive(false);  // the actions are set before its creation step subscribes to them
    auto* input = object->AddComponent<Game::Interaction::InteractionInput>();
    // Both strings give a map and an action in it, here the map "Player", so renaming either in
    // the asset has to be matched here.
    input->_interactionButton = {asset, "Player/Interaction"};
    input->_interactionValue = {asset, "Player/InteractionValue"};
    object->SetActive(true);
    // Written on each bind, because the input set by an earlier bind has just been destroyed.
    // Without a controller the input is still made and returned.
    if (auto* controller = InteractionController::Instance()) controller->screenSpaceInput = input;
    return input;
}

std::string InteractionSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* controller = InteractionController::Instance();
    if (!controller) return {};
    int registered = 0;
    // Empty entries in the list are not counted: three entries with one of them empty give 2.
    for (const auto& entry : controller->InteractableList().Modules()) registered += entry ? 1 : 0;
    auto* target = controller->Target();
    // Having no target and having a target without an owner both read "none".
    const std::string name = target && target->Owner() ? target->Owner()->Name() : std::string("none");
    return "  interaction: " + std::to_string(registered) + " options registered, target " + name + ", " +
           std::to_string(usesCompleted) + " uses completed (" + std::to_string(usesThroughMenu) +
           " through the menu)\n";
}

}  // namespace Content::Scenes
