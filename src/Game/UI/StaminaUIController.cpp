/*
 * Shows the stamina panel for a while after each change and flashes a tint on request. Two
 * subscriptions, held between OnEnable and OnDisable, drive the panel: fill changes stamp timer,
 * and player updates compare it with the game clock. The flash runs apart from them, as a routine.
 */
#include "Game/UI/StaminaUIController.h"

#include "Game/Character/Player/PlayerObject.h"
#include <algorithm>

#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(StaminaUIController, "Game.UI.StaminaUIController");

void StaminaUIController::OnEnable() {
    update_ = Game::Player::PlayerObject::OnPlayerUpdate().Add(this, [this] { OnPlayerUpdate(); });
    if (auto* fill = _dynamicImage.Get())
        changed_ = fill->OnValueChanged.Add(this, [this] { timer = Engine::Time::GameTime(); });
}

void StaminaUIController::OnDisable() {
    Game::Player::PlayerObject::OnPlayerUpdate().Remove(update_);
    if (auto* fill = _dynamicImage.Get()) fill->OnValueChanged.Remove(changed_);
    update_ = changed_ = {};
}

void StaminaUIController::OnPlayerUpdate() {
    // With timer at 10 and cooldownTime 3 the panel stays on up to 13; the initial lowest float
    // keeps it off until the first change.
    if (auto* panel = _panel.Get()) panel->SetActive(Engine::Time::GameTime() <= timer + cooldownTime);
}

void StaminaUIController::UpdatePercents(float value) {
    // Stamped here too, so a call counts even when the fill is missing.
    timer = Engine::Time::GameTime();
    if (auto* fill = _dynamicImage.Get()) fill->SetFill(value);
}

void StaminaUIController::StartDrowFailIndication() {
    if (!tintImage) return;
    // Two fades at once would both write the tint, so the running one ends first.
    Engine::StopRoutine(fade_);
    tintImage->SetColor(_lowColor);
    fade_ = Engine::StartRoutine(this, FadeBack());
}

Engine::Routine StaminaUIController::FadeBack() {
    const float start = Engine::Time::RealTime();
    for (;;) {
        co_await Engine::NextFrame{};
        auto* tint = tintImage.Get();
        if (!tint) co_return;
        // Capped at 1 so the last step lands on _defaultColor; 0.25 s in, t is 0.25.
        const float t = std::min(1.0f, (Engine::Time::RealTime() - start) / FadeSeconds);
        tint->SetColor(Engine::Color::Lerp(_lowColor, _defaultColor, t));
        if (t >= 1.0f) co_return;
    }
}

}  // namespace Game::UI
