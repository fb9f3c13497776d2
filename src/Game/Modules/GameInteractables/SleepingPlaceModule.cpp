/*
 * Runs a sleep from fade-out to fade-in and binds the place's options. Invoke starts the Sleep
 * coroutine and keeps its handle in _sleep, which IsSleeping reads both to refuse a second start
 * and to hide the sleep option. While the screen is black, the routine moves the spawn point,
 * simulates the player's stats and advances the clock by the span that simulation returns. The
 * stats therefore have to be simulated before the clock and the sleep message are handled.
 */
#include "Game/Modules/GameInteractables/SleepingPlaceModule.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Game/Modules/GameInteractables/SleepingPlaceInteraction.h"
#include "Game/UI/OverlayManager.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"

namespace Game::Interaction::GameInteractables {

ENGINE_TYPE(SleepingPlaceModule, "Game.Interaction.GameInteractables.SleepingPlaceModule")
    .Base<Patterns::Modularity::SerializableMonoModule>();

std::string SleepingPlaceModule::SleepingEvent::Message() const {
    return Engine::Format("You slept for {0:hh\\:mm\\:ss}", _time);
}

void SleepingPlaceModule::Initialize(Engine::Component* owner) {
    LogicComponentManager::Initialize(owner);
    // Options already on the object are listed first, so FirstOrCreate below can find an existing
    // sleep option instead of adding a second one.
    for (auto* option : Owner()->GetComponents<Game::Interaction::InteractableModule>()) AddModule(option);
    if (auto* option = FirstOrCreate<SleepingPlaceInteraction>()) option->Initialize(this);
}

void SleepingPlaceModule::OnStart() {
    // A place that was bound before its first frame must not be added to the entity again.
    if (Entity()) return;
    if (auto* entity = GetComponent<Patterns::ECS::GameEntity>()) entity->AddModule(this);
}

void SleepingPlaceModule::Invoke() {
    // A second confirmation while asleep would skip the day twice.
    if (IsSleeping()) return;
    _sleep = Engine::StartRoutine(this, Sleep());
}

void SleepingPlaceModule::SetSpawnPoint() {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* receiver = player ? player->DamageReceiver() : nullptr;
    if (!receiver) return;
    auto* deaths = Game::GameOver::PlayerDeathManager::Instance();
    // Without a death manager the sleep itself carries on; just the new home is lost.
    if (!deaths) {
        Engine::Debug::LogWarning("[SleepingPlaceModule] No PlayerDeathManager: the home stays where it was", this);
        return;
    }
    deaths->SetSpawnLocation(receiver->GetTransform().Position());
}

Engine::Image* SleepingPlaceModule::FadeImage() {
    auto* overlays = Game::UI::OverlayManager::Instance();
    return overlays ? overlays->FadeImage.Get() : nullptr;
}

float SleepingPlaceModule::SimulateStats(float span) {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* metrics = player ? player->Metrics.Get() : nullptr;
    // Falls back to a lookup on the player's object when the player's Metrics reference is unset.
    if (!metrics && player) metrics = player->Owner()->GetComponent<Game::Player::HumanoidMetrics>();
    if (!metrics) {
        Engine::Debug::LogWarning("[SleepingPlaceModule] No player metrics: nothing was slept", this);
        // With 0 returned, the clock advances by nothing and the sleep message is still sent, with
        // the span converted from 0.
        return 0.0f;
    }
    return metrics->ProgressStats(span);
}

Engine::Routine SleepingPlaceModule::Sleep() {
    const Engine::Color transparentBlack{0.0f, 0.0f, 0.0f, 0.0f};
    if (auto* image = FadeImage()) {
        image->Owner()->SetActive(true);
        image->SetColor(Engine::Color::White());
        // A zero-second fade sets the transparent start state at once, so the fade to black below
        // begins from a clear screen.
        image->CrossFadeColor(transparentBlack, 0.0f, false, true);
    } else {
        Engine::Debug::LogWarning("[SleepingPlaceModule] No fade image: sleeping without the fade", this);
    }
    co_await Engine::NextFrame{};
    // The image is fetched anew after each wait, since the overlay may have gone while the routine
    // was suspended; a pointer kept across co_await could dangle.
    if (auto* image = FadeImage()) image->CrossFadeColor(Engine::Color::Black(), FadeSeconds, false, true);
    co_await Engine::WaitSeconds{FadeSeconds};

    SetSpawnPoint();
    auto* day = Systems::Weather::DayProgressManager::Instance();
    // A day maximum of 1200 would give a quarter of 300. Without a clock, DayLength stands in, so
    // the stats are still simulated.
    const float quarter = (day ? day->DayCycle.MaxValue() : Systems::Weather::DayProgressManager::DayLength) / 4.0f;
    const float slept = SimulateStats(quarter);
    // Uses the simulated span, not the quarter: if the metrics stop at 200 of 300, the clock moves
    // by 200.
    if (day)
        day->DayCycle.AddUnclamped(slept);
    else
        Engine::Debug::LogWarning("[SleepingPlaceModule] No day clock: the time of day stays", this);
    const auto span = Engine::TimeSpan::FromSeconds(Systems::Weather::DayProgressManager::GameTimeToRealtime(slept));
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    if (auto* bus = root ? root->EventManager() : nullptr) bus->PushEvent(SleepingEvent(span));

    if (auto* image = FadeImage()) image->CrossFadeColor(transparentBlack, FadeSeconds, false, true);
    co_await Engine::WaitSeconds{FadeSeconds};
    if (auto* image = FadeImage()) image->Owner()->SetActive(false);
    // Cleared after the last fade, so the place counts as sleeping until the screen is visible
    // again.
    _sleep = {};
}

}  // namespace Game::Interaction::GameInteractables
