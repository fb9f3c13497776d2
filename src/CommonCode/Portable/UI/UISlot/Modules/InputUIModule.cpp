/*
 * SetCallback ties the field's end-edit event to EndEdit, which raises OnClick. The field must be
 * set before SetCallback, which uses it at once.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/InputUIModule.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Patterns::Portable::UI::UISlot::Modules {

void InputUIModule::SetCallback(EditCallback onClickCallback, std::any onClickData) {
    // Removing the previous listener keeps repeated calls from raising OnClick twice for one edit.
    _field->OnEndEdit().RemoveListener(listener_);
    listener_ = _field->OnEndEdit().AddListener(this, [this](std::string t) { EndEdit(t); });
    OnClick.Clear();
    if (onClickCallback) OnClick.Add(std::move(onClickCallback));
    OnClickData = std::move(onClickData);
}

void InputUIModule::EndEdit(const std::string& text) {
    if (OnClick.Empty()) {
        Engine::Debug::Log("[SimpleUiSlot] Slot Click Not Inited", this);
        return;
    }
    OnClick.Raise(SlotEntity(), text, OnClickData);
}

void InputUIModule::Initialize() {
    // A field already assigned is kept, whereas Reset searches again and replaces it.
    if (!_field) _field = Owner()->GetComponentInChildren<Engine::InputField>(true);
}

void InputUIModule::Reset() {
    UIModule::Reset();
    _field = Owner()->GetComponentInChildren<Engine::InputField>(true);
}

}  // namespace Patterns::Portable::UI::UISlot::Modules
