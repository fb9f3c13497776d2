#pragma once
// A circular fill over a world position that fills in the given seconds and then runs its callback.
// A new start while one runs replaces it (the first callback never runs).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "CommonCode/Portable/UI/Effects/IEffect2DArgs.h"

namespace Patterns::Portable::UI::Effects {

class EffectPickupProgress : public Engine::Component {
public:
    Engine::Ref<Engine::Image> pickupIndicator;
    Engine::Ref<Engine::Transform> _canvRect;

    bool InProgress() const { return _inProgress; }
    void Init(std::shared_ptr<PuckupProgressArgs> args);

private:
    static Engine::Routine Fill(EffectPickupProgress* self, std::shared_ptr<PuckupProgressArgs> args);
    void Place(const PuckupProgressArgs& args);

    bool _inProgress = false;
    std::shared_ptr<PuckupProgressArgs> _args;
    Engine::RoutineHandle pickup;
};

}  // namespace Patterns::Portable::UI::Effects
