#pragma once
// Chooses the player's target among the registered options: at most one, refreshed every 0.3 s.
//
// Per-frame step (Update): below 0.3 s since the last refresh the frame's delta is added, otherwise
// the timer is reset and UpdateObjects runs (the timer starts at 0.3: the first frame refreshes).
// UpdateObjects: without an InteractionTriggerModule it logs
// "[Interaction] InteractionTriggerModule == null : Player not ready" and the target stays. Otherwise
// the candidates are the registry's options around the trigger (InteractableList::GetEnvironment);
// options already near stay near while they live, are active and remain candidates; candidates that
// pass IsNear join them in registry order; the target is the near option whose position is nearest to
// the trigger's Center (the earlier-near one on a tie), or none.
// SetClosest: a change switches the old target's highlight off (when it lives), the new one's on,
// raises OnClosedChanged with the new target while Closest() still answers the old one, then stores it.
//
// Destroyed options read as empty: a destroyed target compares equal to none between refreshes, and
// the next refresh that finds no target announces the change to none.
#include <memory>
#include <vector>

#include "Game/Core/Interaction/InteractableList.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Interaction {

class InteractionSelectionController {
public:
    static constexpr float RefreshPeriod = 0.3f;

    explicit InteractionSelectionController(std::shared_ptr<SciptableObjects::SerializableList::InteractableList> list);

    void Update();
    void UpdateObjects();

    // False unless a live InteractableModule within the trigger's radius (see InteractableList::IsNear).
    bool IsNear(IInteractable* interactable) const;

    InteractableModule* Closest() const { return _closest.Get(); }
    void SetClosest(InteractableModule* value);

    Engine::Event<InteractableModule*> OnClosedChanged;

private:
    std::vector<Engine::Ref<InteractableModule>> buffer;
    float _timer = RefreshPeriod;
    Engine::Ref<InteractableModule> _closest;
    bool _hasClosest = false;
    std::shared_ptr<SciptableObjects::SerializableList::InteractableList> _interactableList;
    std::vector<Engine::Ref<InteractableModule>> _near;
};

}  // namespace Game::Interaction
