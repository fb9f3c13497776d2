/*
 * Compares the time of each click with that of the one before.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DoubleClickUIModule.h"

#include "engine/time/Time.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

void DoubleClickUIModule::SetDoubleClick(std::function<void()> callback) {
    OnDoubleClick.Clear();
    if (callback) OnDoubleClick.Add(std::move(callback));
}

void DoubleClickUIModule::OnPointerClick(Engine::PointerData&) {
    const float now = Engine::Time::GameTime();
    // Every click starts a new interval, so clicks at 1.0, 1.2 and 1.4 raise the event twice.
    if (!OnDoubleClick.Empty() && now - ClickTime < DoubleClickInterval) OnDoubleClick.Raise();
    ClickTime = now;
}

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
