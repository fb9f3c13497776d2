#pragma once
// The full-screen overlays of the game canvas. FadeImage is the image the sleeping place fades in and
// out (its object stays inactive while idle); the item info popups sit under this object.
//
// DamageImage flashes when the player is hit: shown in `_color1`, fading to `_color2` over 2 s of game
// time, then hidden. One flash at a time: hits during a flash do not restart it. While enabled it
// follows the player's damage receiver (waiting for the player's start when there is no player yet);
// disabling stops both and forgets the running flash.
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Game::CombatSystem {
class DamageReceiver;
}

namespace Game::UI {

class OverlayManager : public Patterns::Portable::Singletons::SingletonMono<OverlayManager> {
public:
    static constexpr float FlashSeconds = 2.0f;

    // Scene data.
    Engine::Ref<Engine::Image> FadeImage;
    Engine::Ref<Engine::Image> DamageImage;
    Engine::Color _color1{1.0f, 0.0f, 0.0f, 0.45f};
    Engine::Color _color2{1.0f, 0.0f, 0.0f, 0.0f};

    bool Flashing() const { return static_cast<bool>(_damageIndicate); }
    void OnDamageReceived();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenPlayer();
    Engine::Routine Flash();

    Engine::RoutineHandle _damageIndicate;
    Engine::Ref<Game::CombatSystem::DamageReceiver> receiver_;
    Engine::EventToken damage_, start_;
};

ENGINE_TYPE(OverlayManager, "Game.UI.OverlayManager");

}  // namespace Game::UI
