/*
 * Keeps a running sum of experience changes and restarts a hide countdown with each change.
 * Listening lasts from OnEnable to OnDisable; ListenPlayerDelta updates the text and replaces the
 * Clear routine, which ends by zeroing the sum.
 */
#include "Game/UI/LevelDeltaUIController.h"

#include "Game/Character/Player/PlayerLevelManager.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

ENGINE_TYPE(LevelDeltaUIController, "Game.LevelDeltaUIController");

void LevelDeltaUIController::ShowText(bool state) {
    if (Engine::Text* text = DeltaText.Get()) text->Owner()->SetActive(state);
}

void LevelDeltaUIController::OnEnable() {
    ShowText(false);
    Delta = 0.0f;
    onDelta_ =
        Game::Player::PlayerLevelManager::OnExperienceDelta().Add(this, &LevelDeltaUIController::ListenPlayerDelta);
}

void LevelDeltaUIController::OnDisable() { Game::Player::PlayerLevelManager::OnExperienceDelta().Remove(onDelta_); }

void LevelDeltaUIController::ListenPlayerDelta(float delta) {
    // Changes of 0.5 and then 0.25 within one countdown take the sum to 5 and then 7.5.
    Delta += delta * 10.0f;
    if (Engine::Text* text = DeltaText.Get()) {
        text->SetText("+" + Engine::Invariant::FormatPattern(Delta, "####").value_or(""));
        ShowText(true);
    }
    // Without this stop, the countdown of an earlier change would hide the text and zero the sum
    // too soon.
    Engine::StopRoutine(_clear);
    _clear = Engine::StartRoutine(this, Clear());
}

Engine::Routine LevelDeltaUIController::Clear() {
    if (Engine::Text* text = DeltaText.Get()) {
        text->SetColor(DefaultColor);
        Engine::Color faded = DefaultColor;
        faded.a -= 1.0f;
        text->CrossFadeColor(faded, HideSeconds, false, false);
    }
    co_await Engine::WaitSeconds{HideSeconds};
    ShowText(false);
    Delta = 0.0f;
}

}  // namespace Game
