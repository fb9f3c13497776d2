#pragma once
// A state of a composite's code-built machine that stands for one of its options: active while the
// option is, ended once it is not; entering it tells the option (OnStateEnter). The option is a
// handle: a destroyed one reads as inactive. Nothing in the game builds one yet.
#include "CommonCode/Patterns/SimpleStateMachine/SimpleState.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "engine/core/Ref.h"

namespace Game::Interaction {

class InteractableState : public Patterns::Portable::SimpleStateMachine::SimpleState<CompositeInteractionModule> {
public:
    using Base = Patterns::Portable::SimpleStateMachine::SimpleState<CompositeInteractionModule>;

    explicit InteractableState(Base::OwnerHandle entity, InteractableModule* interactable = nullptr)
        : Base(std::move(entity)), Interactable(interactable) {}

    Engine::Ref<InteractableModule> Interactable;

    bool IsActive() override {
        InteractableModule* option = Interactable.Get();
        return option && option->IsActive();
    }
    bool IsEnded() override { return !IsActive(); }
    void Enter() override {
        if (InteractableModule* option = Interactable.Get()) option->OnStateEnter();
    }
    void Invoke() override {}
    void Exit() override {}
};

}  // namespace Game::Interaction
