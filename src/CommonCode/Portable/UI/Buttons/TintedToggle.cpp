#include "CommonCode/Portable/UI/Buttons/TintedToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Patterns::Portable::UI::Buttons {

void TintedToggle::OnCreate() {
    if (ToggleButton) ToggleButton->OnValueChanged().AddListener(this, [this](bool v) { Apply(v); });
}

void TintedToggle::Apply(bool on) {
    if (Label) Label->SetColor(on ? Color : TintColor);
}

void TintedToggle::Setup() {
    if (ToggleButton) Apply(ToggleButton->IsOn());
}

void TintedToggle::Reset() {
    Label = Owner()->GetComponentInChildren<Engine::Text>(true);
    ToggleButton = Owner()->GetComponent<Engine::Toggle>();
    Setup();
}

}  // namespace Patterns::Portable::UI::Buttons
