/*
 * Fills the module fields through Wire, which looks on this object and its active descendants
 * before creating a module here.
 */
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"

namespace Patterns::Portable::UI::UISlot {

void SimpleUISlot::WireModules() {
    Wire(_buttonModule);
    Wire(_imageModule);
    Wire(_textModule);
}

}  // namespace Patterns::Portable::UI::UISlot
