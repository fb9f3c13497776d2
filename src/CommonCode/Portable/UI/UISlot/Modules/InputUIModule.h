#pragma once
// Wraps an input field: the end of an edit goes to the slot's callback with the text and data.
#include <any>
#include <functional>
#include <string>

#include "engine/events/Event.h"
#include "engine/ui/InputField.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class InputUIModule : public UIModule {
public:
    using UIModule::Initialize;
    using EditCallback = std::function<void(SimpleUISlot*, const std::string&, const std::any&)>;

    Engine::Ref<Engine::InputField> _field;
    Engine::Event<SimpleUISlot*, const std::string&, const std::any&> OnClick;
    std::any OnClickData;

    void SetCallback(EditCallback onClickCallback, std::any onClickData = {});
    void Initialize() override;
    void Reset() override;

private:
    void EndEdit(const std::string& text);
    Engine::EventToken listener_;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
