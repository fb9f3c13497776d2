#pragma once
// The player character as an entity (a `BalanceEntity`): the hub through which the rest of the game
// reaches the player. So far its start signal, `Instance`, its input processor and its attack module;
// the stats, level, effects and controller join it with the player character code.
//
// - `Instance()`: the stored player while it exists, else the first active one in the loaded scenes
//   (stored), else none. `HasInstance()`: a stored player exists; it never searches.
// - `Initialize()`: the entity's binding walk, then `Attack` = the first `HumanoidAttack` (created
//   when missing), bound to this player.
// - `AttackTransform()`: the transform of the input processor's attack controller, else of `Attack`;
//   the battle system names it as the killer of the player's hits.
// OnPlayerStart: raised once on the player's first frame. Subscribers run in subscription order;
// an exception thrown by one ends that raise for the later ones.
#include "Game/Environment/BalanceEntity.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"

namespace Game::Character::Input {
class GameInputProcessor;
}

namespace Game::Player {

class HumanoidAttack;

class PlayerObject : public Game::Environment::BalanceEntity {
public:
    using GameEntity::Initialize;

    static Engine::Event<>& OnPlayerStart();
    static PlayerObject* Instance();
    static bool HasInstance();

    // Raises OnPlayerStart (nothing happens without subscribers).
    static void PlayerStart();
    // Whether the object is the player's: it carries a PlayerObject.
    static bool Is(const Engine::SceneObject* object);

    Engine::Transform* AttackTransform();

    void OnCreate() override;
    void Initialize() override;
    void OnStart() override;

    Engine::Ref<Game::Character::Input::GameInputProcessor> Input;  // scene data
    Engine::Ref<HumanoidAttack> Attack;

private:
    static Engine::Ref<PlayerObject>& Stored();
};

}  // namespace Game::Player
