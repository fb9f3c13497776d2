/*
 * Follows the toggle only between OnEnable and OnDisable; each change goes to OnStateChanged first
 * and then to the picture.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/ToggleUIModule.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Patterns::Portable::UI::UISlot::Modules {

namespace {
Engine::Image* ToggleImage(Engine::Toggle* t) {
    // The target graphic is preferred when it is an image; otherwise the toggle's own object is
    // searched, which may give null.
    if (auto* img = dynamic_cast<Engine::Image*>(t->TargetGraphic())) return img;
    return t->Owner()->GetComponent<Engine::Image>();
}
}  // namespace

void ToggleUIModule::OnEnable() {
    if (toggle && !listener_) listener_ = toggle->OnValueChanged().AddListener(this, [this](bool v) { Changed(v); });
}

void ToggleUIModule::OnDisable() {
    if (toggle) toggle->OnValueChanged().RemoveListener(listener_);
    // Emptying the token lets the next OnEnable attach again.
    listener_ = {};
}

void ToggleUIModule::Changed(bool state) {
    OnStateChanged.Raise(state);
    // Without an Off sprite the picture stays unchanged in both states.
    if (!Off) return;
    if (Engine::Image* img = ToggleImage(toggle.Get())) img->SetSprite(state ? On : Off);
}

void ToggleUIModule::Reset() {
    UIModule::Reset();
    toggle = Owner()->GetComponent<Engine::Toggle>();
    if (toggle)
        if (Engine::Image* img = ToggleImage(toggle.Get())) On = img->GetSprite();
}

}  // namespace Patterns::Portable::UI::UISlot::Modules
