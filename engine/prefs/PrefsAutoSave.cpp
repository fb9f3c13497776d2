/*
 * Calls Prefs::Save when focus is lost, on pause but not on resume, and at quit, for whichever
 * store is current at that moment.
 */
#include "engine/prefs/PrefsAutoSave.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"

namespace Engine {

void PrefsAutoSave::OnApplicationFocus(bool focused) {
    if (!focused) Prefs::Save();
}

void PrefsAutoSave::OnApplicationPause(bool paused) {
    if (paused) Prefs::Save();
}

void PrefsAutoSave::OnApplicationQuit() { Prefs::Save(); }

PrefsAutoSave* PrefsAutoSave::Install() {
    auto* obj = SceneObject::Create("[PrefsAutoSave]", Runtime::Current().KeptScene());
    return obj->AddComponent<PrefsAutoSave>();
}

}  // namespace Engine
