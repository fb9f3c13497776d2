#pragma once
// Wraps a button: a click calls the slot's callback with the owner slot and the click data.
#include <any>
#include <functional>

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot {

class ButtonUIModule : public UIModule {
public:
    using UIModule::Initialize;
    using ClickCallback = std::function<void(SimpleUISlot*, const std::any&)>;

    Engine::Ref<Engine::Button> _button;
    std::any clickData;

    // Subscription to the click callback; SetCallback replaces every earlier one.
    Engine::Event<SimpleUISlot*, const std::any&>& OnClick() { return onClick_; }

    void OnCreate() override;
    void Reset() override;
    void Initialize() override;
    void Clear() override;

    // Without a callback: the warning "Slot Click Null".
    void Click();
    void SetCallback(ClickCallback onClickCallback, std::any onClickData = {});
    void SetInteractable(bool state);
    Engine::Button* Button() const { return _button.Get(); }
    Engine::ResponseList<>* OnClickEvent() const { return _button ? &_button->OnClick() : nullptr; }

private:
    void FindButton();
    Engine::Event<SimpleUISlot*, const std::any&> onClick_;
    Engine::EventToken listener_;
};

}  // namespace Patterns::Portable::UI::UISlot
