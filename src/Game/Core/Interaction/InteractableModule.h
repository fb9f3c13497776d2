#pragma once
// Base of every interaction option: a module on a scene object (bound to any component owner) that
// implements IInteractable and names the collider used for proximity tests.
//
// IsComposite: the option must not be a target by itself (a member hidden behind a composite).
// InteractableList(): the registry of the scene's InteractionController, or null without one (then
// options neither register nor fail).
// JoinComposite(): the creation step of every option: a CompositeInteractionModule on the same object
// takes the option as a member (and disables it); the composite refuses itself and duplicates.
#include "CommonCode/Patterns/Modularity/SerializableMonoModule.h"
#include "Game/Core/Interaction/IInteractable.h"
#include "engine/physics/Collider.h"

namespace SciptableObjects::SerializableList {
class InteractableList;
}

namespace Game::Interaction {

class InteractableModule : public Patterns::Modularity::SerializableMonoModule, public IInteractable {
public:
    virtual Engine::Collider* Collider() = 0;
    virtual void SetCollider(Engine::Collider* value) = 0;
    virtual bool IsComposite() = 0;
    void OnEnable() override = 0;
    void OnDisable() override = 0;
    // Entering an interaction state of a composite's machine; nothing by default.
    virtual void OnStateEnter() {}

    SciptableObjects::SerializableList::InteractableList* InteractableList() const;

protected:
    void JoinComposite();
};

}  // namespace Game::Interaction
