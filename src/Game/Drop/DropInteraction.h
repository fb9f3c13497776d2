#pragma once
// The gather option ("Gather Loot") of a drop source: an option owned by the object's DropModule.
//
// - IsActive: the option is switched on (_isPickupAble), bound to a drop module, and that module's
//   table is not empty. Setting it stores the switch; switching it on while the bound module's table
//   is empty also empties the module's list of hosted options (the option stays on the object and the
//   next FirstOrCreate hosts it again).
// - Use() (when the player's hold completes): highlight off, switched off, then the module's
//   AddOrDrop(): a sack puts all its entries into the inventory, and what still does not fit goes into
//   a new sack. So an option is used once until switched on again.
// - InteractTime: _interactTime (1 s unless the source's record sets it); MenuName "Gather Loot";
//   IconWorldPosition: the object's position plus Offset.
// Binding: Initialize(module) (the module does it when it creates or takes the option).
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"
#include "engine/math/Vector3.h"

namespace Game::Drop {

class DropModule;

class DropInteraction : public Game::Interaction::InteractionObject<DropModule> {
public:
    bool _isPickupAble = false;
    float _interactTime = 1.0f;
    Engine::Vector3 Offset{0.0f, 1.0f, 0.0f};  // scene data

    float InteractTime() override { return _interactTime; }
    std::string MenuName() override { return "Gather Loot"; }
    bool IsActive() override;
    void SetIsActive(bool value) override;
    void Use() override;

    Engine::Vector3 IconWorldPosition() const;
};

}  // namespace Game::Drop
