#pragma once
// The "Take" option of a ReplaceModule: using it takes the object back into the inventory
// (MoveToInventory). It never shows: IsActive is always false and its setter does nothing. Created on an
// object with a ReplaceModule, it binds itself to that module; used while bound to none it logs
// "[ReplaceInteraction] Use: no module" and does nothing.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"

namespace Game::Modules::Pickupable {

class ReplaceModule;

class ReplaceInteraction : public Game::Interaction::InteractionObject<ReplaceModule> {
public:
    std::string MenuName() override { return "Take"; }
    bool IsActive() override { return false; }
    void SetIsActive(bool) override {}
    void Use() override;

    void OnCreate() override;
};

}  // namespace Game::Modules::Pickupable
