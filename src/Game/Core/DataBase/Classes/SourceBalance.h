/*
 * Holds one design row as plain values and answers several balance interfaces from it, so each
 * user can read the same record through the interface it knows. The setters store what they are
 * given without a range check. The yes/no answers are worked out from the stored fields at each
 * call, so they follow a later change of a value. The registration at the end offers the same
 * accessors by name, with those derived answers as read-only properties.
 */
#pragma once
// Design record of a world object or creature (design table "SourceBalance"): health, drops,
// respawn, interaction time, food chain, aggression, experience and loot generations.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/DataBase/Classes/IBalance.h"
#include "Game/Core/DataBase/Classes/IEnvironmentBalance.h"
#include "Game/Core/DataBase/Classes/IRespawnBalance.h"
#include "Game/Core/DataBase/SheetNameAttribute.h"
#include "Game/Core/ECS/Systems/LootSystem/ILootboxBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

// A virtual base is held once however many paths lead to it, so its accessors stay unambiguous if
// another base also derives from it. The class overrides each accessor once and that one override
// answers for every interface that declares it.
class SourceBalance : public virtual IDamageReceiverBalance,
                      public virtual IBalance,
                      public IRespawnBalance,
                      public virtual IEnvironmentBalance,
                      public virtual IDropBalance,
                      public Game::Core::Development::Systems::ILootboxBalance,
                      public virtual AITargetBalance {
public:
    // Both leave DropPeriod and RespawnTime at -1 (no periodic drop, no respawn).
    SourceBalance() = default;
    // Sets the source name alone. The other fields keep the defaults below, so the new record has
    // id 0 and health 0.
    explicit SourceBalance(std::string sourceName) : sourceName_(std::move(sourceName)) {}

    std::int32_t Id() const { return id_; }
    void SetId(std::int32_t value) { id_ = value; }
    // The reference points into the record: it ends with the record, and a later SetSourceName
    // changes the text behind it.
    const std::string& SourceName() const override { return sourceName_; }
    void SetSourceName(std::string value) override { sourceName_ = std::move(value); }
    const std::string& DisplayName() const { return displayName_; }
    void SetDisplayName(std::string value) { displayName_ = std::move(value); }
    // Above 0 the object takes damage.
    std::int32_t MaxHealth() const override { return maxHealth_; }
    void SetMaxHealth(std::int32_t value) { maxHealth_ = value; }
    float DropPeriod() const override { return dropPeriod_; }
    void SetDropPeriod(float value) override { dropPeriod_ = value; }
    // 0 or more: the object respawns after that many seconds.
    float RespawnTime() const override { return respawnTime_; }
    void SetRespawnTime(float value) override { respawnTime_ = value; }
    float InteractTime() const override { return interactTime_; }
    void SetInteractTime(float value) { interactTime_ = value; }
    std::int32_t FoodChain() const override { return foodChain_; }
    void SetFoodChain(std::int32_t value) override { foodChain_ = value; }
    std::int32_t Aggression() const override { return aggression_; }
    void SetAggression(std::int32_t value) override { aggression_ = value; }
    float Experience() const override { return experience_; }
    void SetExperience(float value) override { experience_ = value; }
    std::int32_t LootGenerations() const override { return lootGenerations_; }
    void SetLootGenerations(std::int32_t value) { lootGenerations_ = value; }

    // An object without health whose interaction time is not negative. Health 0 and time 0 give
    // true, so a default record can be picked up; health 50 gives false whatever the time, and
    // health 0 with time -1 gives false too.
    bool CanPickup() const override { return maxHealth_ <= 0 && interactTime_ >= 0.0f; }
    // Exactly -1 is the mark for no periodic drop, and a float holds -1 without rounding, so the
    // direct comparison is reliable. A period of 0 counts as periodic.
    bool HasPeriodicDrop() const override { return dropPeriod_ != -1.0f; }
    bool IsRegularDrop() const { return dropPeriod_ != static_cast<float>(maxHealth_); }

    // "HP: {0}" then " FoodChain : {0} "
    std::string ToString() const;

private:
    std::int32_t id_ = 0;
    std::string sourceName_;
    std::string displayName_;
    std::int32_t maxHealth_ = 0;
    // -1 is the value HasPeriodicDrop tests for; another default would give each fresh record a
    // periodic drop.
    float dropPeriod_ = -1.0f;
    float respawnTime_ = -1.0f;
    // 0 passes the test in CanPickup; a negative value is what rules out picking up an object that
    // has no health.
    float interactTime_ = 0.0f;
    std::int32_t foodChain_ = 0;
    std::int32_t aggression_ = 0;
    float experience_ = 0.0f;
    std::int32_t lootGenerations_ = 0;
};

// Property names are texts of their own, so renaming a method leaves the registered name as it
// was. The two name getters are wrapped in lambdas, which return a copy of the string where the
// methods return a reference into the record.
ENGINE_TYPE(SourceBalance, "Game.DataBase.Classes.SourceBalance")
    .Implements<IDamageReceiverBalance>()
    .Implements<IBalance>()
    .Implements<IRespawnBalance>()
    .Implements<IEnvironmentBalance>()
    .Implements<IDropBalance>()
    .Implements<Game::Core::Development::Systems::ILootboxBalance>()
    .Implements<AITargetBalance>()
    .Attribute(SheetImporter::Importer::SheetNameAttribute("SourceBalance"))
    .Property("Id", &SourceBalance::Id, &SourceBalance::SetId)
    .Property(
        "SourceName", [](const SourceBalance& r) { return r.SourceName(); }, &SourceBalance::SetSourceName)
    .Property(
        "DisplayName", [](const SourceBalance& r) { return r.DisplayName(); }, &SourceBalance::SetDisplayName)
    .Property("MaxHealth", &SourceBalance::MaxHealth, &SourceBalance::SetMaxHealth)
    .Property("DropPeriod", &SourceBalance::DropPeriod, &SourceBalance::SetDropPeriod)
    .Property("RespawnTime", &SourceBalance::RespawnTime, &SourceBalance::SetRespawnTime)
    .Property("InteractTime", &SourceBalance::InteractTime, &SourceBalance::SetInteractTime)
    .Property("FoodChain", &SourceBalance::FoodChain, &SourceBalance::SetFoodChain)
    .Property("Aggression", &SourceBalance::Aggression, &SourceBalance::SetAggression)
    .Property("Experience", &SourceBalance::Experience, &SourceBalance::SetExperience)
    .Property("LootGenerations", &SourceBalance::LootGenerations, &SourceBalance::SetLootGenerations)
    .ReadOnlyProperty("CanPickup", &SourceBalance::CanPickup)
    .ReadOnlyProperty("HasPeriodicDrop", &SourceBalance::HasPeriodicDrop)
    .ReadOnlyProperty("IsRegularDrop", &SourceBalance::IsRegularDrop);

}  // namespace Game::DataBase::Classes
