/*
 * Registers the component's type under its name; it has no behaviour.
 */
#include "CommonCode/Tools/Screenshots/AttachScreenOnSave.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Screenshots {

ENGINE_TYPE(AttachScreenOnSave, "Tools.Screenshots.AttachScreenOnSave");

}  // namespace Tools::Screenshots
