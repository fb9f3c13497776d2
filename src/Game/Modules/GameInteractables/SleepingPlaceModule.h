#pragma once
// A sleeping place (a bed, a sleeping bag): the module of its entity and the host of its "Sleep"
// option (SleepingPlaceInteraction). Sleeping skips a quarter of the day and makes the place home.
//
// - Initialize(owner): the host's binding, then every option on its object is listed (each bound
//   to this module), then its first SleepingPlaceInteraction (created when missing) is bound.
// - First frame: still unbound, it adds itself to the GameEntity on its object, which binds it.
// - Invoke() (the sleep dialog's action): starts the sleep routine (nothing while one runs).
// - The sleep routine, over the overlay's fade image: opaque white cross-faded at once to transparent
//   black, one frame; to opaque black over 1 s; SetSpawnPoint(); the player's metrics simulate a
//   quarter of the day clock's maximum (ProgressStats: less when hunger or thirst runs out first);
//   the clock advances by what was simulated (with wrap-around) and SleepingEvent carries the real
//   time that stands for; to transparent black over 1 s; the image off, _sleep cleared.
//   A missing fade image, player or day clock skips its step with a warning; the rest goes on.
// - SetSpawnPoint(): with a player and its damage receiver, the death manager's spawn location (also
//   stored under "SPAWN_KEY" in the slot) becomes the receiver's position.
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Tips/TipsListener.h"
#include "engine/routines/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

namespace Engine {
class Image;
}

namespace Game::Interaction::GameInteractables {

class SleepingPlaceModule : public Patterns::Modularity::LogicComponentManager<Game::Interaction::InteractableModule,
                                                                               Patterns::ECS::GameEntity> {
public:
    using LogicComponentManager::Initialize;

    static constexpr float FadeSeconds = 1.0f;

    // The tip of a finished sleep: how long it lasted in real time.
    class SleepingEvent : public Game::Tips::TipsListener::ITipMessage {
    public:
        explicit SleepingEvent(Engine::TimeSpan time) : _time(time) {}
        std::string Message() const override;
        Engine::TimeSpan _time;
    };

    bool IsSleeping() const { return _sleep.IsRunning(); }
    void Invoke();
    void SetSpawnPoint();

    void Initialize(Engine::Component* owner) override;
    void OnStart() override;

private:
    Engine::Routine Sleep();
    static Engine::Image* FadeImage();
    // The span the player's metrics simulated; 0 without a player.
    float SimulateStats(float span);

    Engine::RoutineHandle _sleep;
};

ENGINE_TYPE_AS(SleepingPlaceModuleSleepingEvent, SleepingPlaceModule::SleepingEvent,
               "Game.Interaction.GameInteractables.SleepingPlaceModule+SleepingEvent")
    .Implements<Game::Tips::TipsListener::ITipMessage>();

}  // namespace Game::Interaction::GameInteractables
