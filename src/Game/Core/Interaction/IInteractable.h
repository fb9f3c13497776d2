#pragma once
// The contract of everything the player can use in the world (an interaction option).
#include <string>

namespace Game::Interaction {

class IInteractable {
public:
    virtual ~IInteractable() = default;

    // Seconds of the timed interaction before Use; 0 means at once.
    virtual float InteractTime() = 0;
    // The option's label in the radial use menu.
    virtual std::string MenuName() = 0;
    // Whether the option can be used now. An option may ignore the write.
    virtual bool IsActive() = 0;
    virtual void SetIsActive(bool value) = 0;
    // Performs the option; called only when the timed interaction completes.
    virtual void Use() = 0;
    // Highlight off: the option stopped being the target.
    virtual void Remove() = 0;
    // Highlight on: the option became the target.
    virtual void Add() = 0;
};

}  // namespace Game::Interaction
