/*
 * Flashes a damage image whenever the player's damage receiver reports a hit. OnEnable hooks up
 * the receiver through ListenPlayer, at once or when the player starts, and each hit may start the
 * Flash routine. The routine handle doubles as the busy flag behind Flashing(), so it has to be
 * cleared wherever a flash ends.
 */
#include "Game/UI/OverlayManager.h"

#include <algorithm>

#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"

namespace Game::UI {

void OverlayManager::OnEnable() {
    SingletonMono::OnEnable();
    if (Game::Player::PlayerObject::HasInstance() && Game::Player::PlayerObject::Instance()) {
        ListenPlayer();
        return;
    }
    start_ = Game::Player::PlayerObject::OnPlayerStart().Add(this, [this] { ListenPlayer(); });
}

void OverlayManager::OnDisable() {
    Game::Player::PlayerObject::OnPlayerStart().Remove(start_);
    if (auto* receiver = receiver_.Get()) receiver->OnDamageReceived.Remove(damage_);
    receiver_ = nullptr;
    start_ = damage_ = {};
    Engine::StopRoutine(_damageIndicate);
    _damageIndicate = {};
    SingletonMono::OnDisable();
}

void OverlayManager::ListenPlayer() {
    Game::Player::PlayerObject::OnPlayerStart().Remove(start_);
    start_ = {};
    auto* player = Game::Player::PlayerObject::Instance();
    auto* receiver = player ? player->DamageReceiver() : nullptr;
    // Staying with the same receiver avoids a second subscription, whose token would overwrite the
    // first.
    if (!receiver || receiver == receiver_.Get()) return;
    // The old subscription goes first, while damage_ still holds its token.
    if (auto* old = receiver_.Get()) old->OnDamageReceived.Remove(damage_);
    receiver_ = receiver;
    damage_ = receiver->OnDamageReceived.Add(this, [this](const auto&, Engine::Transform*) { OnDamageReceived(); });
}

void OverlayManager::OnDamageReceived() {
    if (Flashing() || !DamageImage) return;
    _damageIndicate = Engine::StartRoutine(this, Flash());
}

Engine::Routine OverlayManager::Flash() {
    Engine::Image* image = DamageImage.Get();
    if (!image) co_return;
    image->Owner()->SetActive(true);
    image->SetEnabled(true);
    image->SetColor(_color1);
    const float start = Engine::Time::GameTime();
    for (;;) {
        co_await Engine::NextFrame{};
        // Fetched again after each wait, since the image may be destroyed between frames.
        image = DamageImage.Get();
        if (!image) break;
        // Clamped so the last frame lands exactly on _color2. After 0.5 s t is 0.25, and the
        // default alpha has gone from 0.45 to 0.3375.
        const float t = std::min(1.0f, (Engine::Time::GameTime() - start) / FlashSeconds);
        image->SetColor(Engine::Color::Lerp(_color1, _color2, t));
        if (t >= 1.0f) break;
    }
    _damageIndicate = {};
    if (image) image->SetEnabled(false);
}

}  // namespace Game::UI
