#pragma once
// The base of the condition observers: one watches one condition of one quest and keeps the
// condition's progress in its AdditionalData ("progress" "{0}/{1}", "progress_percent" as invariant
// float text, a running counter, "c_complete" = "1" once done). Every update ends by setting the
// quest InProgress, which runs the manager's completion check.
//
// A condition missing a required parameter (or holding one that is not a number) is logged once,
// naming the quest, the action and the key; its observer is then not set up and ignores every report.
#include <memory>
#include <optional>
#include <string>

#include "Systems/QuestSystem/Configurations/QuestCondition.h"
#include "Systems/QuestSystem/QuestUnit.h"
#include "engine/core/Component.h"

namespace Systems::QuestSystem::Observers {

class QuestAbstractObserver : public Engine::Component {
public:
    // The suffix of every counter key: the one counter of a condition stands for its id list as a whole.
    static inline const std::string COUNTER_SUFFIX = "_ids";

    virtual void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                    const std::shared_ptr<Configurations::QuestCondition>& condition);
    // "progress" = "0/1", "progress_percent" = 0.
    virtual void SetInitialProgress();
    virtual void UpdateQuestState() = 0;

    // Whether set-up read every parameter it needs.
    bool IsSetUp() const { return setUp_; }
    const std::shared_ptr<QuestUnit>& ObservableQuest() const { return _observableQuest; }
    const std::shared_ptr<Configurations::QuestCondition>& ObservableCondition() const { return _observableCondition; }

    static std::string ProgressText(int done, int target);
    // The whole text as a decimal int, or none.
    static std::optional<int> WholeNumber(const std::string& text);

protected:
    bool IsQuestCompleted() const;
    bool IsConditionCompleted() const;
    void WriteProgress(const std::string& text);
    void WriteProgressPercent(float fraction);
    void WritePair(const std::string& key, const std::string& value);
    // The condition's entry for key; when absent, `def` is added under key and returned.
    std::string GetAdditionalValue(const std::string& key, const std::string& def);

    // The first steps of every update: false when the report must be ignored (not set up, the
    // quest done, the condition done).
    bool MayUpdate() const;
    // GetAdditionalValue(key, def) as an int; none (logged) when it is absent without a default or
    // not a number.
    std::optional<int> ReadInt(const std::string& key, const std::optional<std::string>& def);
    void LogConfigurationError(const std::string& key, const std::string& problem) const;
    // Whether the text is a whole number in the condition's id list.
    bool InIds(const std::string& text) const;
    // "1/1", 1, "c_complete", then the quest InProgress.
    void CompleteOneShot();
    // The progress of n done out of target, "c_complete" once n >= target, then the quest InProgress.
    void WriteCount(int n, int target);
    // The running counter under key (0 when absent or not a number).
    int Counter(const std::string& key);
    void SetCounter(const std::string& key, int n) { WritePair(key, std::to_string(n)); }
    // "Count" (with the default, or required without one) as the target; false (logged, not set
    // up) when it cannot be read.
    bool ReadTarget(const std::optional<std::string>& def);
    // The counter under key plus amount (clamped to 0..target when asked), stored, then its progress.
    void AddToCounter(const std::string& key, long long amount, bool clamp);

    int _target = 0;

    std::shared_ptr<QuestUnit> _observableQuest;
    std::shared_ptr<Configurations::QuestCondition> _observableCondition;
    bool setUp_ = false;
};

}  // namespace Systems::QuestSystem::Observers
