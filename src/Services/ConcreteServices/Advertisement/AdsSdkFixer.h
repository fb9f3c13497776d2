#pragma once
// Keeps the ads SDK's routine host alive across scene loads, so its callbacks survive a scene change.
// Runs once after the first scene has loaded (a program-load hook) and again after every scene load:
// while the remembered host object exists nothing is done; otherwise a live object holding the SDK's
// host component (found by the class's full name) is kept across loads and remembered. An exception
// in the check is logged.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Services::ConcreteServices::Advertisement {

class AdsSdkFixer {
public:
    static constexpr const char* HostClassName = "Platform.Ads.AdsSdkRoutineHost";

    // Subscribes the check to the current scene manager's loads and runs it once.
    static void Install();
    static void Check();
    // The remembered host object (empty when none is).
    static Engine::SceneObject* Host();
};

}  // namespace Services::ConcreteServices::Advertisement
