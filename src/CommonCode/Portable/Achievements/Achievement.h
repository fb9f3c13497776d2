#pragma once
// One scene-placed achievement: an event processor's value and a completed flag, kept in the device
// preferences under `Name` (device-wide, not per slot) and written on every change of the value.
//
// - Creation: an unset `Processor` / `Condition` takes the one on the same object.
// - Enable: raises OnAchievementEnabled(this, true), saves on each OnProcessed, then Load().
// - Disable: raises OnAchievementEnabled(this, false) and stops saving.
// - Load: a stored record that does not read is logged and ignored (the scene values stay); otherwise
//   the stored flag is applied first, then the value (whose change saves both again).
// - Output: `OutputFormat` with the value as {0} and the condition's threshold as {1}.
// Without a processor the achievement logs a warning when enabled and loads, saves and shows nothing.
#include <string>

#include "CommonCode/Portable/Achievements/Condition.h"
#include "CommonCode/Portable/Achievements/EventProcessor.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Patterns::Portable::Achievements {

class Achievement : public Engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsCompleted() const { return isCompleted_; }
    void SetIsCompleted(bool value) { isCompleted_ = value; }

    void Load();
    void Save();
    std::string Output() const;

    // Shared by every achievement: (achievement, enabled).
    static Engine::Event<Achievement*, bool>& OnAchievementEnabled();

    // The preference key.
    std::string Name;
    Engine::Ref<EventProcessor> Processor;
    Engine::Ref<::Condition> Condition;
    std::string OutputFormat = "{0}/{1}";

private:
    void OnProcessed(float value);

    bool isCompleted_ = false;
    Engine::EventToken saving_;
    Engine::Ref<EventProcessor> savingFrom_;
};

}  // namespace Patterns::Portable::Achievements
