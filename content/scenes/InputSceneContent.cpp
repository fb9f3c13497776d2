/*
 * Adds the touch controls and crosshair to an existing HUD and describes the input state as text.
 * BuildGameScene finds the HUD and passes it to BuildHud, which makes parents before children and
 * then stores the finished parts in the controllers that own them. The templates keep two orders
 * of set-up: a control has its path before it is enabled, and a view is reset before its fields
 * are filled. Summary only reads the running scene.
 */
#include "InputSceneContent.h"

#include "Architecture/Core/View/UIController.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Input/InputContextData.h"
#include "CommonCode/Portable/Controlls/InputEnableBehaviour.h"
#include "CommonCode/Portable/Controlls/StickControl.h"
#include "CommonCode/Portable/Controlls/TouchpadControl.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/UI/CrossHairUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/InteractionView.h"
#include "Game/UI/PlayerAttackUIController.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"

namespace Content::Scenes {

namespace {

using Architecture::Core::View::UIController;

// A rectangle anchored at its parent's bottom-left corner, pivot at its centre.
Engine::SceneObject* Rect(Engine::SceneObject& parent, const char* name, Engine::Vector2 position,
                          Engine::Vector2 size) {
    // With both anchors in one corner, the size delta is the full size and the position is that of
    // the centre. Position (1700, 300) with size (120, 120) covers x 1640 to 1760 and y 240 to
    // 360.
    auto* object = Engine::CreateChild(parent, name);
    auto& t = object->GetTransform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0.5f, 0.5f});
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
    object->AddComponent<Engine::Image>();
    return object;
}

// An on-screen control whose path is set before it is enabled (it takes its device control then).
template <class T>
T* Control(Engine::SceneObject& object, const char* path) {
    // On an active object the control would be enabled inside AddComponent, before the path could
    // be assigned. The object ends up active whatever its state was before.
    object.SetActive(false);
    auto* control = object.AddComponent<T>();
    control->m_ControlPath = path;
    object.SetActive(true);
    return control;
}

template <class T>
T* View(Engine::SceneObject& parent, const char* name) {
    auto* view = Engine::CreateChild(parent, name)->AddComponent<T>();
    // Reset runs before the caller assigns fields, so nothing it writes can replace a value set in
    // BuildHud.
    view->Reset();
    return view;
}

void BuildHud(Game::UI::GameCanvasUIController& hud) {
    Engine::SceneObject& hudObject = *hud.Owner();
    hudObject.AddComponent<Patterns::Portable::Controlls::InputEnableBehaviour>();

    auto* controls = View<Game::UI::PlayerControlsUIController>(hudObject, "UserControlls");
    Engine::SceneObject& controlsObject = *controls->Owner();
    auto* attack = View<Game::UI::PlayerAttackUIController>(controlsObject, "AttackControls");
    attack->BlockButton = Rect(*attack->Owner(), "BlockButton", {1700, 300}, {120, 120});
    attack->JumpButton = Rect(*attack->Owner(), "JumpButton", {1820, 180}, {120, 120});
    attack->interactionView = View<Game::UI::InteractionView>(*attack->Owner(), "InteractionView");

    // The stick moves relative to the touch-down point inside its area; the pad turns the look.
    auto* joystick = Rect(controlsObject, "Joystick", {250, 250}, {300, 300});
    // Measured from the joystick's corner, (150, 150) is the middle of its 300 by 300 rectangle.
    auto* knob = Rect(*joystick, "Knob", {150, 150}, {100, 100});
    auto* stick = Control<Patterns::Portable::Controlls::StickControl>(*knob, "<Gamepad>/leftStick");
    // The knob and its area are assigned after the control is enabled; only the path has to be
    // there earlier.
    stick->stick = &knob->GetTransform();
    stick->area = &joystick->GetTransform();
    // Centre 1440 and width 960 cover x 960 to 1920, and the height covers y 0 to 1080: the right
    // half of a 1920 by 1080 layout. The joystick ends at x 400, clear of it.
    auto* pad = Rect(controlsObject, "TouchPad", {1440, 540}, {960, 1080});
    Control<Patterns::Portable::Controlls::TouchpadControl>(*pad, "<Pen>/delta");
    controls->TouchPad = pad;
    controls->Joystick = joystick;

    controls->panels = {Engine::Ref<UIController>(attack)};
    // Runs after the attack panel and its interaction view are made, so both exist when the
    // children are collected.
    controls->CollectChildren();
    hud.UserControlls = controls;

    auto* crosshairObject = Rect(hudObject, "CrossHair", {960, 540}, {32, 32});
    auto* crosshair = crosshairObject->AddComponent<Game::UI::CrossHairUIController>();
    crosshair->_image = crosshairObject->GetComponent<Engine::Image>();
}

}  // namespace

std::string InputSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>();
    auto* processor = player ? player->Input.Get() : nullptr;
    if (!processor || !processor->InputAsset()) return {};
    std::string maps;
    int enabled = 0;
    for (const auto& map : processor->InputAsset()->asset()->ActionMaps()) {
        if (!map->Enabled()) continue;
        // The count before the increment decides the separator, so the first enabled map gets
        // none: maps A and B give "A, B" and a count of 2.
        maps += (enabled++ ? ", " : "") + map->Name();
    }
    using Game::Character::Input::InputContextData;
    std::string line = "  input: " + std::to_string(enabled) + " maps enabled (" + maps + "), move state " +
                       Engine::TypeRegistry::EnumName(InputContextData::ActiveState()) + ", cursor " +
                       (Engine::Cursor::LockState() == Engine::CursorLockMode::Locked ? "locked" : "free");
    // The stick and the pad are looked up separately, and either part is left out when its control
    // is not found.
    if (auto* stick = Engine::Runtime::Current().FindObjectOfType<Patterns::Portable::Controlls::StickControl>())
        line += "; HUD stick on " + stick->m_ControlPath;
    if (auto* pad = Engine::Runtime::Current().FindObjectOfType<Patterns::Portable::Controlls::TouchpadControl>())
        line += ", touch pad on " + pad->m_ControlPath;
    return line + "\n";
}

// Opens the file-local Rect to other scene content, so that controls added elsewhere are laid out
// by the same rule.
Engine::SceneObject* InputSceneContent::ControlRect(Engine::SceneObject& parent, const char* name,
                                                    Engine::Vector2 position, Engine::Vector2 size) {
    return Rect(parent, name, position, size);
}

void InputSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& canvasObject = *scene.canvas;
    // The search includes inactive objects, so a HUD that is still hidden gets its controls too.
    if (auto* hud = canvasObject.GetComponentInChildren<Game::UI::GameCanvasUIController>(true)) BuildHud(*hud);
}

}  // namespace Content::Scenes
