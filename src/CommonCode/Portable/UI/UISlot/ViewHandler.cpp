/*
 * Gathers before wiring, so modules created by WireModules() join the fresh list.
 */
#include "CommonCode/Portable/UI/UISlot/ViewHandler.h"

namespace Patterns::Portable::UI::UISlot {

void ViewHandler::Reset() {
    UIModule::Reset();
    Initialize();
    WireModules();
}

}  // namespace Patterns::Portable::UI::UISlot
