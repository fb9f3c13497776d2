/*
 * Turns the registry's options into one target in three passes over two lists. UpdateObjects
 * refills buffer with the candidates, brings _near in line with it, then hands the nearest entry
 * to SetClosest, which alone changes the stored target. Update only decides when this runs.
 */
#include "Game/Core/Interaction/InteractionSelectionController.h"

#include <algorithm>
#include <utility>

#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace Game::Interaction {

namespace {
// Entries are compared by what they resolve to, so a null module would match a destroyed entry;
// both callers rule null out first.
bool Contains(const std::vector<Engine::Ref<InteractableModule>>& list, const InteractableModule* module) {
    return std::any_of(list.begin(), list.end(), [module](const auto& entry) { return entry.Get() == module; });
}
}  // namespace

InteractionSelectionController::InteractionSelectionController(
    std::shared_ptr<SciptableObjects::SerializableList::InteractableList> list)
    : _interactableList(std::move(list)) {}

void InteractionSelectionController::Update() {
    // The refreshing frame does not add its delta. With 0.125 s frames, three frames bring the
    // timer to 0.375 and the fourth refreshes, so refreshes are 0.5 s apart.
    if (_timer < RefreshPeriod) {
        _timer += Engine::Time::Delta();
        return;
    }
    _timer = 0.0f;
    UpdateObjects();
}

void InteractionSelectionController::UpdateObjects() {
    InteractionTriggerModule* trigger = InteractionTriggerModule::Instance();
    if (!trigger) {
        Engine::Debug::LogError("[Interaction] InteractionTriggerModule == null : Player not ready");
        return;
    }
    buffer.clear();
    // Without a list the buffer stays empty, so the pass below empties _near and the target
    // becomes none.
    if (_interactableList)
        _interactableList->GetEnvironment(trigger->GetTransform(), trigger->Radius(),
                                          [this](InteractableModule& module) { buffer.emplace_back(&module); });

    // IsNear is not asked again for entries already held. Afterwards each entry left in _near
    // resolves, and the next loop adds only live ones, which is why the distance loop dereferences
    // without a check.
    std::erase_if(_near, [this](const Engine::Ref<InteractableModule>& entry) {
        InteractableModule* module = entry.Get();
        return !module || !module->IsActive() || !Contains(buffer, module);
    });
    for (const Engine::Ref<InteractableModule>& entry : buffer) {
        InteractableModule* module = entry.Get();
        if (module && !Contains(_near, module) && module->IsActive() && IsNear(module)) _near.push_back(entry);
    }

    const Engine::Vector3 center = trigger->Center();
    InteractableModule* nearest = nullptr;
    float best = 0.0f;
    for (const Engine::Ref<InteractableModule>& entry : _near) {
        InteractableModule* module = entry.Get();
        // Squared lengths order the same way as lengths: 1.5 against 2 compares as 2.25 against 4.
        const float distance = (module->GetTransform().Position() - center).SqrMagnitude();
        if (!nearest || distance < best) {
            nearest = module;
            best = distance;
        }
    }
    SetClosest(nearest);
}

bool InteractionSelectionController::IsNear(IInteractable* interactable) const {
    auto* module = dynamic_cast<InteractableModule*>(interactable);
    if (!module || !Engine::Exists(module)) return false;
    InteractionTriggerModule* trigger = InteractionTriggerModule::Instance();
    if (!trigger) return false;
    return SciptableObjects::SerializableList::InteractableList::IsNear(*module, trigger->GetTransform().Position(),
                                                                        trigger->Radius());
}

void InteractionSelectionController::SetClosest(InteractableModule* value) {
    InteractableModule* old = _closest.Get();
    // A target destroyed since it was stored reads as none; losing it is still a change.
    if (value == old && (value || !_hasClosest)) return;
    if (old) old->Remove();
    if (value) value->Add();
    OnClosedChanged.Raise(value);
    _closest = value;
    // Outlives the target itself, so losing a destroyed target is announced once and further empty
    // refreshes return early.
    _hasClosest = value != nullptr;
}

}  // namespace Game::Interaction
