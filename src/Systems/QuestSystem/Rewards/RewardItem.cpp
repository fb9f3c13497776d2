/*
 * Registers the reward base type with the engine's type registry, so that its type name, raw value
 * and applied flag can be reached by name.
 */
#include "Systems/QuestSystem/Rewards/RewardItem.h"

#include "engine/types/TypeRegistry.h"

namespace Systems::QuestSystem::Rewards {

// A friend of RewardItem, so the registration can reach the protected value and the private flag
// without widening the class's public interface.
struct RewardItemRegistration {
    static Engine::AnyValue Value(const RewardItem& r) { return r._value; }
    static void SetValue(RewardItem& r, Engine::AnyValue v) { r._value = std::move(v); }
    static bool Applied(const RewardItem& r) { return r.isRewardApplied_; }
};

ENGINE_TYPE(RewardItem, "Systems.QuestSystem.Rewards.RewardItem")
    .Field("RewardType", &RewardItem::RewardType)
    .NonPublicProperty("_value", &RewardItemRegistration::Value, &RewardItemRegistration::SetValue)
    .With(Engine::JsonPropertyAttribute{})
    .ReadOnlyProperty("IsRewardApplied", &RewardItemRegistration::Applied);

}  // namespace Systems::QuestSystem::Rewards
