#pragma once
// The player's four survival stats (health, thirst, hunger, energy): a logic module of the player.
//
// - Tick: every `_tickRate` seconds of game time while `IsStatsTick`: hunger and thirst drain, energy
//   regenerates, and health gains BASE_HEALTH_REGEN, or loses 1 (hunger empty), 0.7 (thirst empty)
//   or 2 (both) per tick.
// - Critical states report their changes to analytics ("PlayerStats" / "IsCritical..." / "True" or
//   "False"); hunger and thirst becoming critical queue a tip.
// - Eat(record): the food's design row is applied once one item of the record has left the
//   inventory; nothing is applied when nothing was taken (no food row, or the item is not there).
// - Save writes the keys "PLAYER_Health", "PLAYER_Eat", "PLAYER_Water", "PLAYER_Energy" and
//   "PLAYER_EnergyTime" (the game clock, "MM/dd/yyyy HH:mm:ss"). Load reads them back; a key that is
//   missing or unreadable keeps that stat's current value (the store logs why), so a slot saved
//   without these keys never starts the player dead. The offline energy is +1 per whole 300 s since
//   the stored time.
// - New slot (never launched): the new-game values at initialization and again on the first frame.
// - Order: the first frame turns ticking on, and it runs before the player's own first frame
//   (ExecutionOrder below PlayerObject's), whose start loads the slot: a slot saved dead then turns
//   ticking off again (PlayerDeathManager), and nothing turns it back on until a respawn.
// The metric assets are scene data; a missing one is made with the range 0..max on first use.
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Character/Player/PlayerObject.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "engine/events/Event.h"

namespace Game::Player {

class HumanoidMetrics : public Patterns::Modularity::LogicComponent<PlayerObject> {
public:
    using RangedFloatValue = Patterns::RangedFloat::RangedFloatValue;

    // Before the player's first frame, which loads the slot (see the header).
    static constexpr int ExecutionOrder = PlayerObject::ExecutionOrder - 1;

    static constexpr float BASE_HEALTH_REGEN = 0.3f;
    static constexpr float BASE_HUNGER_DRAIN = -0.5555556f;
    static constexpr float BASE_THRIST_DRAIN = -0.2777778f;
    static constexpr float BASE_ENERGY_REGEN = 0.0055555557f;
    static constexpr const char* PLAYER_STAT_KEY = "PLAYER_";
    static constexpr float MaxHealth = 600.0f;
    static constexpr float MaxThirst = 1500.0f;
    static constexpr float MaxHunger = 1500.0f;
    static constexpr float MaxEnergy = 100.0f;
    // Offline energy: +1 per whole period since the stored time.
    static constexpr double EnergyPeriodSeconds = 300.0;

    SerializedMetric& HealthMetric() { return Metric(_health, MaxHealth); }
    SerializedMetric& ThirstMetric() { return Metric(_thirst, MaxThirst); }
    SerializedMetric& HungerMetric() { return Metric(_hunger, MaxHunger); }
    SerializedMetric& EnergyMetric() { return Metric(_energy, MaxEnergy); }
    RangedFloatValue& Health() { return *HealthMetric().Metric(); }
    RangedFloatValue& Hunger() { return *HungerMetric().Metric(); }
    RangedFloatValue& Thirst() { return *ThirstMetric().Metric(); }
    RangedFloatValue& Energy() { return *EnergyMetric().Metric(); }

    void SetDefaultStats();
    void SetStats(float percents);
    void SetMaxStats();
    float ProgressStats(float time);
    void LoadWaterValue(int waterLevel);
    void Eat(const Game::Inventory::ItemRecordPtr& record);

    bool IsCriticalHunger();
    bool IsCriticalWater();
    bool IsCriticalHealth();
    bool IsLowHunger() { return Hunger().Value() <= 0.15f * Hunger().MaxValue(); }
    bool IsLowHealth() { return Health().Value() <= 0.3f * Health().MaxValue(); }
    bool IsLowWater() { return Thirst().Value() <= 0.1f * Thirst().MaxValue(); }

    void Save(int slot);
    void Load(int slot);

    // The module step: the base binding, the maxima, the new-game values on a slot never launched.
    void Initialize(Engine::Component* owner) override;
    void OnStart() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    std::shared_ptr<SerializedMetric> _health;
    std::shared_ptr<SerializedMetric> _thirst;
    std::shared_ptr<SerializedMetric> _hunger;
    std::shared_ptr<SerializedMetric> _energy;
    std::array<std::string, 1> _eatMsgs{"Im so hungry"};
    std::array<std::string, 1> _waterMsgs{"I need some water"};
    float _tickRate = 1.0f;
    bool IsStatsTick = true;

    float currentHealthRegen = 0.0f;

private:
    static SerializedMetric& Metric(std::shared_ptr<SerializedMetric>& metric, float max);
    void InitializeMetrics();
    void NewSlotCheck();
    // Drains and regenerates one tick's worth (not health).
    void DrainTick();
    // Reports a changed critical state; true when it changed.
    static bool Report(bool state, bool& last, const char* action);
    static void LoadStat(const std::string& key, RangedFloatValue& stat);
    void LoadOfflineEnergy();

    float _tickTime = std::numeric_limits<float>::lowest();
    bool _lastCriticalHealth = false;
    bool _lastCriticalFood = false;
    bool _lastCriticalWater = false;
    bool initialized_ = false;
    Engine::EventToken onEat_, onSave_, onLoad_;
};

}  // namespace Game::Player
