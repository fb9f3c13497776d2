/*
 * Keeps a processor's data and a completion flag in the preferences as JSON, with Name as the key.
 * Enabling subscribes to the processor and then loads; from then on each processed value saves,
 * until disabling unsubscribes. Achievements with equal names would overwrite each other's state.
 */
#include "CommonCode/Portable/Achievements/Achievement.h"

#include "CommonCode/Portable/Achievements/AchievementData.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/text/Format.h"

namespace Patterns::Portable::Achievements {

ENGINE_TYPE(Achievement, "Patterns.Portable.Achievements.Achievement");

Engine::Event<Achievement*, bool>& Achievement::OnAchievementEnabled() {
    static Engine::Event<Achievement*, bool> event;
    return event;
}

void Achievement::OnCreate() {
    // Only empty references are filled from the same object, so ones set earlier win. The `::` is
    // needed because the member Condition hides the type.
    if (!Processor) Processor = Owner()->GetComponent<EventProcessor>();
    if (!Condition) Condition = Owner()->GetComponent<::Condition>();
}

void Achievement::OnEnable() {
    OnAchievementEnabled().Raise(this, true);
    if (!Processor) {
        Engine::Debug::LogWarning("[Achievement] \"" + Name + "\" has no EventProcessor: nothing is counted", this);
        return;
    }
    // Remembers which processor was subscribed to, so OnDisable removes the listener from that one
    // even if Processor has been reassigned meanwhile.
    savingFrom_ = Processor;
    saving_ = Processor->OnProcessed.AddListener(this, [this](float value) { OnProcessed(value); });
    Load();
}

void Achievement::OnDisable() {
    OnAchievementEnabled().Raise(this, false);
    if (EventProcessor* processor = savingFrom_.Get()) processor->OnProcessed.RemoveListener(saving_);
    savingFrom_ = nullptr;
    saving_ = {};
}

void Achievement::OnProcessed(float /*value*/) { Save(); }

void Achievement::Load() {
    if (!Processor) return;
    const std::string text = Engine::Prefs::GetString(Name);
    // Nothing stored yet, as on a first run: the scene values stay.
    if (text.empty()) return;
    auto read = Engine::JsonUtility::FromJson<AchievementData>(text);
    if (!read) {
        Engine::Debug::LogError("[Achievement] The stored state of \"" + Name +
                                    "\" cannot be read, it starts from the scene values: " + read.Error(),
                                this);
        // The unreadable text stays stored until the next Save overwrites it.
        return;
    }
    // The flag first: the value's change saves, and that save must carry the stored flag.
    isCompleted_ = read.Value().IsCompleted;
    Processor->SetData(read.Value().ProcessorData);
}

void Achievement::Save() {
    if (!Processor) return;
    const AchievementData data{Processor->Data(), isCompleted_};
    Engine::Prefs::SetString(Name, Engine::JsonUtility::ToJson(data));
}

std::string Achievement::Output() const {
    // A missing processor or condition shows as 0.
    const float value = Processor ? Processor->Data() : 0.0f;
    const float threshold = Condition ? Condition->Data : 0.0f;
    return Engine::Format(OutputFormat, value, threshold);
}

}  // namespace Patterns::Portable::Achievements
