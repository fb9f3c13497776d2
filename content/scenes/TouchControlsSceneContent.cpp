#include "TouchControlsSceneContent.h"

#include "Packages/TouchInput/PinchInputHelper.h"
#include "Packages/TouchInput/TouchpadInputHelper.h"
#include "engine/input/VirtualInput.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Image.h"

namespace Content::Scenes {

namespace {

// A control rectangle anchored at the bottom-left, pivot at its centre; the adapter goes on after the
// control, so it links to it when it is created.
template <class Control, class Adapter>
void Pad(Engine::SceneObject& parent, const char* name, Engine::Vector2 position, Engine::Vector2 size) {
    auto* object = Engine::CreateChild(parent, name);
    auto& t = object->GetTransform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0.5f, 0.5f});
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
    object->AddComponent<Engine::Image>();
    object->AddComponent<Control>();
    object->AddComponent<Adapter>();
}

}  // namespace

void TouchControlsSceneContent::BuildGameScene(Engine::SceneObject& canvasObject) {
    Engine::Transform* controls = nullptr;
    for (Engine::Transform* t : canvasObject.GetComponentsInChildren<Engine::Transform>(true))
        if (t->Owner()->Name() == "UserControlls") controls = t;
    if (!controls) return;
    Pad<TouchInput::TouchpadButton, TouchInput::TouchpadInputHelper>(*controls->Owner(), "TapPad", {120, 980},
                                                                     {200, 160});
    Pad<TouchInput::Pinch, TouchInput::PinchInputHelper>(*controls->Owner(), "PinchArea", {340, 980}, {200, 160});
}

std::string TouchControlsSceneContent::Summary() {
    using Engine::VirtualInput;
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
