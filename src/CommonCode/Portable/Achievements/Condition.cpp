/*
 * Funnels every comparison's result into the response lists, the general one first.
 */
#include "CommonCode/Portable/Achievements/Condition.h"

#include "engine/types/TypeRegistry.h"

ENGINE_TYPE(Condition, "Condition");

void Condition::Report(bool result) {
    OnChecked.Invoke(result);
    if (result) OnSucsess.Invoke();
}
