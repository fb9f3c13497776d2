/*
 * Parses the text of Count when the field is assigned and drops the result, so no time value is
 * altered.
 */
#include "CommonCode/Tools/Admin/TimeAdminUIController.h"

#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(TimeAdminUIController, "Tools.Admin.TimeAdminUIController").Base<Engine::Component>();

void TimeAdminUIController::Add() {
    if (Count) [[maybe_unused]]
        auto value = Engine::Invariant::ParseInt32(Count->GetText());
}

}  // namespace Tools::Admin
