#pragma once
// The HUD's attack panel: the block and jump buttons and the interaction prompt. The player's attack
// input shows and hides them every frame (block while the melee state runs, jump unless blocking, the
// prompt while an interaction is in reach and the player is not blocking).
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::UI {

class PlayerAttackUIController : public Architecture::Core::View::UIController {
public:
    // Scene data.
    Engine::Ref<Engine::SceneObject> BlockButton;
    Engine::Ref<Engine::SceneObject> JumpButton;
    Engine::Ref<Architecture::Core::View::UIController> interactionView;
};

}  // namespace Game::UI
