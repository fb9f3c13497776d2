#pragma once
// Lets scene data branch on whether the current save slot has been played before.
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class IsLaunchedChecker : public Engine::Component {
public:
    Engine::ResponseList<> OnTrue;
    Engine::ResponseList<> OnFalse;

    // Raises OnTrue for a slot played before (SaveController::IsLaunched), else OnFalse.
    void Check() {
        if (Patterns::SaveSystems::SaveController::IsLaunched())
            OnTrue.Invoke();
        else
            OnFalse.Invoke();
    }
};
