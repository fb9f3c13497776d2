#pragma once
// Records, once per installation, the time of the first start as the game clock announces it.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

class FirstLaunchController : public Engine::Component {
public:
    static constexpr const char* FIRST_LAUNCH_KEY = "FIRST_LAUNCH_KEY";

    // The stored first-start time; the device's current local time (not stored) before there is one.
    static Engine::DateTime FirstLaunchTime();
    // Stores the time only when none is stored yet.
    static void SetFirstLaunchTime(Engine::DateTime value);

    void SetFirstLaunch(Engine::DateTime dateTime) { SetFirstLaunchTime(dateTime); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken subscription_;
};
