#pragma once
// The rate-us prompt's rules (a scene singleton). Each loaded scene starts the run's 3-minute delay
// on the first load seen; a scene whose name contains "Island" or "Menu" then shows the additive
// "RateUsWindow" when the tutorial is complete (or there is no hint controller), the cooldown has
// passed and the player has answered neither Yes nor No. Showing and "Later" restart a 10-minute
// cooldown; the cooldown lives only for the run, the answer in the device preferences.
#include <cstdint>
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Systems/RateUs/RateUsState.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::RateUs {

class RateUsController : public Patterns::Portable::Singletons::SingletonMono<RateUsController> {
public:
    static constexpr const char* WINDOW_STATE_KEY = "RateUsWindowState";
    static constexpr int INIT_SHOW_DELAY = 3;  // minutes
    static constexpr int COOLDOWN_TIME = 10;   // minutes
    static constexpr const char* WindowScene = "RateUsWindow";
    static constexpr const char* AnalyticsEvent = "RateUs";

    struct ShowEvent : Architecture::EventManager::IEventData {};
    struct RatedEvent : Architecture::EventManager::IEventData {
        RatedEvent() = default;
        explicit RatedEvent(RateUsState state) : result(state) {}
        RateUsState result = RateUsState::None;
        std::string Name;
    };

    // Game-clock ticks from which the prompt may show.
    std::int64_t _cooldownTime = 0;
    bool _isInitialized = false;

    RateUsState Answer() const;
    void SetAnswer(RateUsState state);
    bool IsAvailable() const;
    // Starts the run's first delay when not yet done ("[RateUsManager] -> Inited"); then true.
    bool IsInitialized();
    bool IsCooldowned() const;

    // The handler of every scene load.
    void OnSceneLoaded(const std::string& sceneName);
    void TryShow();
    void Show();
    void AddTimer();
    void Hide();
    void SetState(RateUsState state);

    // Times the window was asked for in this run (the session's summary).
    int ShownThisRun() const { return shown_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The window's scene through the scene loader (additive, not preloaded, not asynchronous) and its
    // asynchronous unload.
    virtual void LoadWindow();
    virtual void UnloadWindow();

private:
    void PushAnalytics(const char* parameter, const std::string& value);
    Engine::EventToken sceneToken_;
    int shown_ = 0;
};

}  // namespace Systems::RateUs

ENGINE_TYPE_AS(SystemsRateUsRateUsControllerShowEvent, Systems::RateUs::RateUsController::ShowEvent,
               "Systems.RateUs.RateUsController+ShowEvent")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE_AS(SystemsRateUsRateUsControllerRatedEvent, Systems::RateUs::RateUsController::RatedEvent,
               "Systems.RateUs.RateUsController+RatedEvent")
    .Implements<Architecture::EventManager::IEventData>();
