#pragma once
// Lets scene data branch on whether the current save slot has been played before.
#include <functional>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

class IsLaunchedChecker : public Engine::Component {
public:
    Engine::ResponseList<> OnTrue;
    Engine::ResponseList<> OnFalse;

    // SEAM: answers SaveController::IsLaunched once the save controller is in place; until then the
    // owner of the save slot installs the query here (unset reads as a new slot).
    static inline std::function<bool()> IsLaunched;

    // Raises OnTrue for a slot played before, else OnFalse.
    void Check() {
        if (IsLaunched && IsLaunched())
            OnTrue.Invoke();
        else
            OnFalse.Invoke();
    }
};
