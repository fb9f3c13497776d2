/*
 * Runs one option's timed use as a routine, checking reach through the shared selection and speed
 * through the player's equipment. Progress and completion go out through class-wide events, while
 * the caller's callback marks the end of a run, whether used or broken off. Wear on the equipped
 * supply is charged only after a use that the supply actually sped up.
 */
#include "Game/Core/Interaction/InteractionProgressController.h"

#include <utility>

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace Game::Interaction {

InteractionProgressController::InteractionProgressController(std::shared_ptr<InteractionSelectionController> selection)
    : _interactionSelectionController(std::move(selection)) {}

Engine::Event<>& InteractionProgressController::OnInteractionComplete() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<float>& InteractionProgressController::OnInteractionProgress() {
    static Engine::Event<float> event;
    return event;
}

Game::Character::EquipSystem::EquipController* InteractionProgressController::EquipController() {
    return Game::Character::EquipSystem::EquipController::Instance();
}

Game::Player::HumanoidAttack* InteractionProgressController::HumanoidAttack() {
    Game::Player::PlayerObject* player = Game::Player::PlayerObject::Instance();
    return player ? player->Attack.Get() : nullptr;
}

float InteractionProgressController::Speed() const {
    auto* equipment = EquipController();
    // The attack module is only required to exist; none of its values enter the result.
    if (!equipment || !HumanoidAttack() || !equipment->Model()) return 1.0f;
    const auto record = equipment->GetEquippedSupplyRecord();
    const auto supply = record ? equipment->Model()->GetSupplyBalance(record->Id()) : nullptr;
    if (!supply || supply->InteractDiscrease() <= 0.0f) return 1.0f;
    // A value of 0.5 gives speed 1.5, so a 3 second option takes 2 seconds. The result is never
    // below 1, which keeps the division in the routine valid.
    return 1.0f + supply->InteractDiscrease();
}

void InteractionProgressController::DiscardSupplyDurability() {
    auto* equipment = EquipController();
    if (!equipment) return;
    if (const auto record = equipment->GetEquippedSupplyRecord()) equipment->DiscardDurability(record, nullptr, 1);
}

void InteractionProgressController::Clear() { OnInteractionProgress().Raise(0.0f); }

bool InteractionProgressController::InReach(InteractableModule* option) const {
    // The null test comes first because the option may have been destroyed between frames.
    return option && _interactionSelectionController && _interactionSelectionController->IsNear(option) &&
           option->IsActive();
}

// The option is taken as a handle by value, so the routine keeps its own copy across frames and
// can notice the object's destruction.
Engine::Routine InteractionProgressController::DelayedInteraction(Engine::Ref<InteractableModule> option,
                                                                  std::function<void()> onReturn) {
    if (!option) co_return;
    float elapsed = 0.0f;
    Engine::Debug::Log("Interaction Started " + option->ToString());
    const float total = option->InteractTime() / Speed();
    while (elapsed < total) {
        co_await Engine::NextFrame{};
        // Tested after each wait and before time is added, so a frame that ends out of reach earns
        // no progress.
        if (!InReach(option.Get())) {
            const std::string text = option ? option->ToString() : std::string("(destroyed)");
            if (onReturn) onReturn();
            Engine::Debug::Log("[ScreenUseController] Interaction BREAK " + text);
            co_return;
        }
        elapsed += Engine::Time::Delta();
        OnInteractionProgress().Raise(elapsed / total);
    }
    // Checked again because progress listeners have just run and could have changed the option;
    // for a zero-time option this is the only check. On failure the use is skipped without a log
    // line, but the callback still runs.
    if (InReach(option.Get())) {
        const float timeBefore = option->InteractTime();
        option->Use();
        // Use() may have destroyed the option (it reads as none then): its time before the use counts.
        const float time = option ? option->InteractTime() : timeBefore;
        // Speed is read after the use, so equipment changed by the use counts: a 1 second option
        // at speed 1.5 costs one durability, a 0.3 second one costs none.
        if (time >= 1.0f && Speed() > 1.0f) DiscardSupplyDurability();
        OnInteractionComplete().Raise();
    }
    if (onReturn) onReturn();
}

}  // namespace Game::Interaction
