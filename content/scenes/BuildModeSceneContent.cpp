/*
 * Extends the existing build hub with the destroy, replace and upgrade controllers, and adds the
 * upgrade popup to the canvas and an upgrade button to the chest view. The three controllers share
 * the hub's one raycast selector, so the hub with its selector has to be built first; without a
 * hub nothing is added. The hub is reset again at the end, after its new children are in place.
 */
#include "BuildModeSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/BuildSystem/Upgrade/BuildingUpgradePopupUIController.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeUIController.h"
#include "Game/UI/ChestUIController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Patterns::Portable::UI::UISlot::SimpleUISlot;

// The name is used for the object and for its caption alike.
Engine::Button* MakeButton(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(name);
    return object->AddComponent<Engine::Button>();
}

// A slot with an icon, a text and a button; `button` false leaves the button out.
SimpleUISlot* MakeSlot(Engine::SceneObject& parent, const char* name, bool button) {
    // The order matters: image, text and button come before the modules that present them, and the
    // slot comes last, so each Reset finds the parts it may look for already on the object or its
    // child.
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    object->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    object->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    object->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
    if (button) {
        object->AddComponent<Engine::Button>();
        object->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
    }
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    return slot;
}

// Returns the popup for the upgrade controller, which keeps it as its view. The result slot only
// shows the outcome and gets no button, while the cost slots have one.
Game::BuildSystem::Upgrade::BuildingUpgradePopupUIController* BuildPopup(Engine::SceneObject& canvas) {
    using Game::BuildSystem::Upgrade::BuildingUpgradePopupUIController;
    Engine::SceneObject* object = Engine::CreateChild(canvas, "UpgradePopup");
    auto* popup = object->AddComponent<BuildingUpgradePopupUIController>();
    popup->Reset();
    popup->_upgradeButton = MakeButton(*object, "Upgrade");
    popup->_closeButton = MakeButton(*object, "Close");
    popup->_result = MakeSlot(*object, "Result", false);
    Engine::SceneObject* list = Engine::CreateChild(*object, "Cost");
    auto* spawner = list->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    // The template for the cost slots sits under the popup and not under the list, so it never
    // mixes with its copies. It is switched off because it is a pattern and not a slot to show.
    SimpleUISlot* prefab = MakeSlot(*object, "CostSlot", true);
    prefab->Owner()->SetActive(false);
    spawner->Initialize(&list->GetTransform(), prefab);
    popup->spawner = spawner;
    // The popup is added to the canvas's list of child views by hand. A canvas without a parent
    // controller still gets the popup, just not in such a list.
    if (auto* root = canvas.GetComponent<Architecture::Core::View::UIControllerParent>())
        root->children.emplace_back(popup);
    return popup;
}

void BuildChestButton() {
    // The search includes inactive objects, since the chest view may be hidden while the scene is
    // being built. A scene without that view gets no button.
    auto* chest = Engine::Runtime::Current().FindObjectOfType<Game::UI::ChestUIController>(true);
    if (!chest) return;
    Engine::SceneObject* object = Engine::CreateChild(*chest->Owner(), "UpgradeButton");
    auto* view = object->AddComponent<Game::BuildSystem::Upgrade::UpgradeUIController>();
    view->Reset();
    view->upgradeButton = MakeButton(*object, "Upgrade");
}

}  // namespace

// Run this after BuildHubSceneContent: it reads the hub's selector at once and hands it to each
// new controller.
void BuildModeSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& canvas = *scene.canvas;
    auto* hub = Game::BuildSystem::BuildController::Instance();
    if (!hub) return;
    Engine::SceneObject& hubObject = *hub->Owner();
    Engine::CreateChild(hubObject, "Destroy")
        ->AddComponent<Game::BuildSystem::Replace::DestroyBuildController>()
        ->selector = hub->raycastSelection;
    Engine::CreateChild(hubObject, "Replace")->AddComponent<Game::BuildSystem::Replace::ReplaceManager>()->selector =
        hub->raycastSelection;

    Engine::SceneObject* upgrade = Engine::CreateChild(hubObject, "Upgrade");
    // Model, outline effector and controller share one object. The model is given its outliner
    // before the controller is added.
    auto* model = upgrade->AddComponent<Game::BuildSystem::Upgrade::UpgradeModel>();
    model->outliner = upgrade->AddComponent<Game::Environment::Effector::OutlineEffector>();
    auto* controller = upgrade->AddComponent<Game::BuildSystem::Upgrade::UpgradeController>();
    controller->selector = hub->raycastSelection;
    controller->_uiController = BuildPopup(canvas);
    // The helper holds the list of controllers to start, so a controller added here later needs
    // its own entry in it.
    upgrade->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
    // The hub was already reset when it was built, but the children above did not exist then.
    hub->Reset();
    BuildChestButton();
}

// Each step of the chain may be missing, for instance before the hub is built, and the result is
// then an empty text instead of a count of 0.
std::string BuildModeSceneContent::Summary() {
    auto* hub = Engine::Runtime::HasCurrent() ? Game::BuildSystem::BuildController::Instance() : nullptr;
    auto* upgrades = hub ? hub->UpgradeController() : nullptr;
    const auto* components = upgrades ? upgrades->Components() : nullptr;
    if (!components) return {};
    return "  build mode: upgradable constructions " + std::to_string(components->Collection().Count()) + "\n";
}

}  // namespace Content::Scenes
