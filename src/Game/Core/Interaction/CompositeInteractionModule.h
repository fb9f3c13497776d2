#pragma once
// The composite option of an object: its members are the object's other options (InteractableModule),
// offered together behind one target (the radial use menu opens on it).
//
// - IsActive: the composite is enabled, its object active, and at least one live member active.
//   Setting it throws (nothing may switch a composite through the contract).
// - MenuName: empty (a composite has no label of its own). InteractTime and Use(): the first live
//   member's (0 and nothing without one).
// - ActiveCount(): the members whose IsActive holds. GetAllActive(): the active members in member
//   order; none, with the error "InteractableManagerModule Null Module " + object name, when a member
//   was destroyed: every destroyed member is purged, so the next call answers.
// - SetActive(): enables the composite (a workbench's options become selectable as one target).
// - Find(): the members become every other option on the object (replacing the list), each disabled.
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Interaction/AbstractCompositeInteractionModule.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction {

class CompositeInteractionModule : public AbstractCompositeInteractionModule<Engine::Component, InteractableModule> {
public:
    float InteractTime() override;
    std::string MenuName() override { return {}; }
    bool IsActive() override;
    [[noreturn]] void SetIsActive(bool value) override;
    void Use() override;

    int ActiveCount();
    std::optional<std::vector<InteractableModule*>> GetAllActive();
    void SetActive() { SetEnabled(true); }
    void Find();

private:
    InteractableModule* FirstMember() const;
};

}  // namespace Game::Interaction
