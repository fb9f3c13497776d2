#pragma once
// The player character's scene object. For now only its class-wide start signal; the entity, its
// modules and OnPlayerUpdate join it with the player character code.
//
// OnPlayerStart: raised once on the player's first frame. Subscribers run in subscription order;
// an exception thrown by one ends that raise for the later ones.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"

namespace Game::Player {

class PlayerObject : public Engine::Component {
public:
    static Engine::Event<>& OnPlayerStart();

    // Raises OnPlayerStart (nothing happens without subscribers).
    static void PlayerStart();
    // Whether the object is the player's: it carries a PlayerObject.
    static bool Is(const Engine::SceneObject* object);

    void OnStart() override;
};

}  // namespace Game::Player
