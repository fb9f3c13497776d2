/*
 * Drives the player's stats from three sides: the frame tick, the eat event, and the save and load
 * events that OnEnable hooks up. Changes go through the ranged values behind Health(), Thirst(),
 * Hunger() and Energy(). DrainTick is shared by the live tick and by ProgressStats, which runs
 * many ticks in one call. The critical checks are not plain reads: they update the last-reported
 * flags and may push analytics and a tip. InitializeMetrics sets the maxima before the new-game
 * values go in.
 */
#include "Game/Character/Player/HumanoidMetrics.h"

#include <cmath>

#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/ContextMenuController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

ENGINE_TYPE(HumanoidMetrics, "Game.Player.HumanoidMetrics").Base<Patterns::Modularity::SerializableMonoModule>();

namespace {
constexpr const char* kTimeFormat = "MM/dd/yyyy HH:mm:ss";
std::string Key(const char* name) { return std::string(HumanoidMetrics::PLAYER_STAT_KEY) + name; }
}  // namespace

// Takes the member by reference, so a metric made here is stored back and later calls return the
// same one.
SerializedMetric& HumanoidMetrics::Metric(std::shared_ptr<SerializedMetric>& metric, float max) {
    if (!metric) metric = std::make_shared<SerializedMetric>(std::make_shared<RangedFloatValue>(0.0f, max, max));
    return *metric;
}

void HumanoidMetrics::Initialize(Engine::Component* owner) {
    LogicComponent::Initialize(owner);
    InitializeMetrics();
}

void HumanoidMetrics::InitializeMetrics() {
    initialized_ = true;
    const auto setMax = [](RangedFloatValue& value, float max) {
        value.SetValues(value.MinValue(), max, value.Value());
    };
    setMax(Health(), MaxHealth);
    setMax(Thirst(), MaxThirst);
    setMax(Hunger(), MaxHunger);
    setMax(Energy(), MaxEnergy);
    NewSlotCheck();
}

void HumanoidMetrics::NewSlotCheck() {
    if (!Patterns::SaveSystems::SaveController::IsLaunched()) SetDefaultStats();
}

void HumanoidMetrics::OnStart() {
    // A player that no entity initialized still gets its maxima before the first tick.
    if (!initialized_)
        InitializeMetrics();
    else
        NewSlotCheck();
    // Safe only because this runs before PlayerObject::OnStart (ExecutionOrder): the load there may
    // mark the player dead, and a dead player's stats stay stopped.
    IsStatsTick = true;
}

void HumanoidMetrics::OnEnable() {
    using Patterns::SaveSystems::SaveController;
    onEat_ = Game::UI::ContextMenuController::OnEat().Add(this, &HumanoidMetrics::Eat);
    onLoad_ = SaveController::OnLoad().Add(this, &HumanoidMetrics::Load);
    onSave_ = SaveController::OnSave().Add(this, &HumanoidMetrics::Save);
}

void HumanoidMetrics::OnDisable() {
    using Patterns::SaveSystems::SaveController;
    Game::UI::ContextMenuController::OnEat().Remove(onEat_);
    SaveController::OnLoad().Remove(onLoad_);
    SaveController::OnSave().Remove(onSave_);
}

void HumanoidMetrics::SetDefaultStats() {
    Engine::Debug::LogWarning("[HumanoidMetrics] SetDefaultStats", this);
    Health().SetValue(600.0f);
    Thirst().SetValue(400.0f);
    Hunger().SetValue(1200.0f);
    Energy().SetValue(100.0f);
}

// Raises stats to a floor and never lowers one: with 0.5, hunger at 300 of 1500 goes to 750 while
// health at 0.8 stays. Energy is left alone.
void HumanoidMetrics::SetStats(float percents) {
    for (RangedFloatValue* stat : {&Health(), &Thirst(), &Hunger()})
        if (stat->Percents() < percents) stat->SetPercents(percents);
}

void HumanoidMetrics::SetMaxStats() {
    for (RangedFloatValue* stat : {&Health(), &Thirst(), &Hunger()}) stat->SetPercents(1.0f);
}

// The drain constants are negative, hence the additions. A full hunger of 1500 lasts about 2700
// ticks, a full thirst about 5400, and energy gains 1 in 180 ticks.
void HumanoidMetrics::DrainTick() {
    Hunger().SetValue(Hunger().Value() + BASE_HUNGER_DRAIN);
    Thirst().SetValue(Thirst().Value() + BASE_THRIST_DRAIN);
    Energy().SetValue(Energy().Value() + BASE_ENERGY_REGEN);
}

void HumanoidMetrics::OnFrame() {
    const float now = Engine::Time::GameTime();
    // The initial _tickTime is the lowest float, so the first frame ticks at once. After a long
    // frame one tick runs, not several, since _tickTime jumps to now.
    if (!IsStatsTick || !(now >= _tickTime + _tickRate)) return;
    _tickTime = now;
    currentHealthRegen = BASE_HEALTH_REGEN;
    DrainTick();
    // Hunger goes first because it drops the regeneration before subtracting: 0.3 becomes 0, then
    // -1. Thirst then takes 1 from whatever is left: 0.3 to -0.7, or -1 to -2. In the other order
    // both together would give -1.7.
    if (IsCriticalHunger()) currentHealthRegen = std::min(currentHealthRegen, 0.0f) - 1.0f;
    if (IsCriticalWater()) currentHealthRegen = std::min(currentHealthRegen - 1.0f, BASE_HEALTH_REGEN);
    Health().SetValue(Health().Value() + currentHealthRegen);
}

// Plays through `time` seconds tick by tick and returns the seconds got through before hunger or
// thirst ran out. With a rate of 1, 10 seconds run 10 ticks; if hunger empties in the fourth, the
// result is 3, as that tick is not counted and gives no health. Empty stats take no health here,
// they just end the run.
float HumanoidMetrics::ProgressStats(float time) {
    float done = 0.0f;
    while (time / _tickRate > done) {
        const float regen = BASE_HEALTH_REGEN;
        DrainTick();
        if (IsCriticalHunger()) return done * _tickRate;
        if (IsCriticalWater()) {
            Game::Tips::TipsManager::Instance()->AddTip(_waterMsgs[0], 3.0f, 0);
            return done * _tickRate;
        }
        Health().SetValue(Health().Value() + regen);
        done += 1.0f;
    }
    return time;
}

void HumanoidMetrics::LoadWaterValue(int waterLevel) { Thirst().SetValue(static_cast<float>(waterLevel)); }

void HumanoidMetrics::Eat(const Game::Inventory::ItemRecordPtr& record) {
    using Game::DataBase::Classes::Food;
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    std::shared_ptr<Food> food;
    if (record && service) {
        const std::int32_t id = record->Id();
        food = service->GetUltimateRecord<Food>(id, [id](const Food& f) { return f.Id() == id; });
    }
    if (!food) {
        Engine::Debug::LogError("Food is null.", this);
        return;
    }
    Engine::Debug::Log("Eat Food : " + food->ToString(), this);
    // The item leaves the inventory first: food that is not there restores nothing.
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!inventory || inventory->Discard(record, 1) != 0) {
        Engine::Debug::LogError("[HumanoidMetrics] Eat: nothing of " + record->ToString() +
                                    " could be taken from the inventory; nothing eaten",
                                this);
        return;
    }
    Hunger().SetValue(Hunger().Value() + static_cast<float>(food->FoodRegen()));
    Thirst().SetValue(Thirst().Value() + static_cast<float>(food->WaterRegen()));
    Health().SetValue(Health().Value() + static_cast<float>(food->HealthRegen()));
    Energy().SetValue(Energy().Value() + food->EnergyRegen());
}

// Compares with the flag the caller passes in, so analytics gets one event per change in either
// direction. The flags start false: a stat that was never critical reports nothing.
bool HumanoidMetrics::Report(bool state, bool& last, const char* action) {
    if (state == last) return false;
    last = state;
    Wrappers::Analytics::AnalyticsController::Instance()->Behaviour().PushEvent("PlayerStats", action,
                                                                                state ? "True" : "False");
    return true;
}

bool HumanoidMetrics::IsCriticalHunger() {
    // Exact 0 works as the test as long as the range stops the value at a minimum of 0.
    const bool state = Hunger().Value() == 0.0f;
    // Report must stand first in the condition: with `state` first, a recovery would not reach the
    // flag, and the next time hunger ran out there would be no event or tip.
    if (Report(state, _lastCriticalFood, "IsCriticalFood") && state)
        Game::Tips::TipsManager::Instance()->AddTip(_eatMsgs[0], 5.0f, 0);
    return state;
}

bool HumanoidMetrics::IsCriticalWater() {
    const bool state = Thirst().Value() == 0.0f;
    if (Report(state, _lastCriticalWater, "IsCriticalWater") && state)
        Game::Tips::TipsManager::Instance()->AddTip(_waterMsgs[0], 5.0f, 0);
    return Thirst().Value() <= 0.0f;
}

bool HumanoidMetrics::IsCriticalHealth() {
    Report(Health().Percents() <= 0.2f, _lastCriticalHealth, "IsCriticalHealth");
    return Health().Value() <= 0.2f * Health().MaxValue();
}

void HumanoidMetrics::Save(int /*slot*/) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) {
        Engine::Debug::LogError("[HumanoidMetrics] No slot store: the stats are not saved", this);
        return;
    }
    // Hunger is stored under "Eat" and thirst under "Water"; Load must use the same names.
    prefs->WriteKey(Key("Health"), Health().Value());
    prefs->WriteKey(Key("Eat"), Hunger().Value());
    prefs->WriteKey(Key("Water"), Thirst().Value());
    prefs->WriteKey(Key("Energy"), Energy().Value());
    prefs->WriteKey(Key("EnergyTime"), Systems::TimeManager::TimeManager::RuntimeTime().ToString(kTimeFormat));
}

// Precondition: the slot store exists; Load checks that before calling.
void HumanoidMetrics::LoadStat(const std::string& key, RangedFloatValue& stat) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    float value = 0.0f;
    if (prefs->TryGetKey(key, value))
        stat.SetValue(value);
    else
        prefs->GetKey<float>(key);  // only for the store's own warning or parse error; the stat stays
}

void HumanoidMetrics::Load(int /*slot*/) {
    if (!Game::DataBase::DataBaseManager::DataBasePrefs()) {
        Engine::Debug::LogError("[HumanoidMetrics] No slot store: the stats stay as they are", this);
        return;
    }
    LoadStat(Key("Health"), Health());
    LoadStat(Key("Eat"), Hunger());
    LoadStat(Key("Energy"), Energy());
    LoadStat(Key("Water"), Thirst());
    // Last, because it adds to the energy just loaded; run earlier, its gain would be overwritten.
    LoadOfflineEnergy();
}

void HumanoidMetrics::LoadOfflineEnergy() {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    std::string text;
    if (!prefs->TryGetKey(Key("EnergyTime"), text) || text.empty()) return;
    const auto stored = Engine::DateTime::ParseExact(text, kTimeFormat);
    if (!stored) {
        Engine::Debug::LogError("Cant parse time " + text, this);
        return;
    }
    const double seconds = (Systems::TimeManager::TimeManager::RuntimeTime() - *stored).TotalSeconds();
    // 750 seconds give floor(2.5) = 2 energy. A clock behind the stored time gives negative
    // seconds, which fail this test, so no energy is taken away.
    if (seconds > EnergyPeriodSeconds)
        Energy().SetValue(Energy().Value() + static_cast<float>(std::floor(seconds / EnergyPeriodSeconds)));
}

}  // namespace Game::Player
