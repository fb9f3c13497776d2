/*
 * Adds two touch pads beside the existing on-screen controls and reports which virtual axes and
 * buttons are registered. Building depends on an object the input content creates, whereas the
 * report reads only the global input registry and so needs no reference to the pads.
 */
#include "TouchControlsSceneContent.h"

#include "InputSceneContent.h"
#include "Packages/TouchInput/PinchInputHelper.h"
#include "Packages/TouchInput/TouchpadInputHelper.h"
#include "engine/input/VirtualInput.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"

namespace Content::Scenes {

namespace {

// The control, then its adapter, so the adapter links to it when it is created.
template <class Control, class Adapter>
void Pad(Engine::SceneObject& parent, const char* name, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::SceneObject* object = InputSceneContent::ControlRect(parent, name, position, size);
    object->AddComponent<Control>();
    object->AddComponent<Adapter>();
}

}  // namespace

void TouchControlsSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& canvasObject = *scene.canvas;
    Engine::Transform* controls = nullptr;
    // The search includes inactive objects, so hidden controls are found too; if several share the
    // name, the last one found is used.
    for (Engine::Transform* t : canvasObject.GetComponentsInChildren<Engine::Transform>(true))
        if (t->Owner()->Name() == "UserControlls") controls = t;
    // Without that parent there is nothing to attach to, so neither pad is built.
    if (!controls) return;
    // The pads stand 340 - 120 = 220 apart and are 200 wide, which leaves a gap of 20 between
    // them.
    Pad<TouchInput::TouchpadButton, TouchInput::TouchpadInputHelper>(*controls->Owner(), "TapPad", {120, 980},
                                                                     {200, 160});
    Pad<TouchInput::Pinch, TouchInput::PinchInputHelper>(*controls->Owner(), "PinchArea", {340, 980}, {200, 160});
}

std::string TouchControlsSceneContent::Summary() {
    using Engine::VirtualInput;
    // Lists the registered names only: with "Vertical" missing, the text starts "Horizontal,
    // Pinch".
    std::string registered;
    for (const char* name : {"Horizontal", "Vertical", "Pinch"})
        if (VirtualInput::AxisExists(name)) registered += std::string(registered.empty() ? "" : ", ") + name;
    if (VirtualInput::ButtonExists("Jump")) registered += std::string(registered.empty() ? "" : ", ") + "Jump";
    if (registered.empty()) return "";
    return "  touch pads: " + registered + " registered; Horizontal " +
           Engine::Invariant::FormatFloat(VirtualInput::GetAxis("Horizontal")) + ", Pinch " +
           Engine::Invariant::FormatFloat(VirtualInput::GetAxis("Pinch")) + ", Jump " +
           (VirtualInput::GetButton("Jump") ? "held" : "up") + "\n";
}

}  // namespace Content::Scenes
