#pragma once
// A scene singleton that loads the new-game intro for a slot never launched: while enabled, every
// start of a player object (PlayerObject::OnPlayerStart) in a slot without "IsLaunched" loads the
// scene "NewGameCutscene" additively, straight through the engine (not through the scene loader).
// The game scene does not hold one: the player spawn controller loads the intro on its own, and a
// second loader would start a second intro on the real player's start.
#include "Game/Cutscene/AbstractCutscene.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Cutscene {

class CutscenesController : public Patterns::Portable::Singletons::SingletonMono<CutscenesController> {
public:
    Engine::Ref<AbstractCutscene> _currentCutscene;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerStart();

    Engine::EventToken startToken_;
};

}  // namespace Game::Cutscene
