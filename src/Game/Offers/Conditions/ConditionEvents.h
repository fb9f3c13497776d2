#pragma once
// The condition events, one class per kind of player state (ConditionType), each with its fixed type
// and one constructor taking the value it carries. A whole number, real number or yes/no is kept as a
// value of that kind; "any value" kinds keep the argument as given.
//
// Raised by the game (see docs/economy.md): LevelEvent, DaySinceRegistrationEvent, LocationChangedEvent,
// LocationExitEvent, FoodEvent, WaterEvent, HealthEvent, EnergyEvent, FoodOrWaterEvent,
// IsBagEquippedEvent, IsInventoryFullEvent, TransactionsCountEvent. The rest have no source here.
#include <cstdint>
#include <string>

#include "Game/Offers/Conditions/IConditionEventData.h"
#include "Services/ConcreteServices/Analytics/IAccrualEvent.h"
#include "Services/ConcreteServices/Analytics/ParameterNameAttribute.h"
#include "Services/Core/OutsideTypeNameAttribute.h"

namespace Scripts::Offers {

// The common part: a fixed type and the stored value.
template <ConditionType Kind>
class FixedConditionEvent : public IConditionEventData {
public:
    FixedConditionEvent() = default;
    explicit FixedConditionEvent(ConditionValue value) : data_(std::move(value)) {}
    ConditionType Type() const override { return Kind; }
    ConditionValue ConditionData() const override { return data_; }

protected:
    ConditionValue data_;
};

}  // namespace Scripts::Offers

// The general form, with both members settable.
class [[deprecated("Test Only")]] ConditionEvent : public IConditionEventData {
public:
    ConditionEvent() = default;
    ConditionEvent(Scripts::Offers::ConditionValue value, Scripts::Offers::ConditionType type)
        : type_(type), data_(std::move(value)) {}
    Scripts::Offers::ConditionType Type() const override { return type_; }
    void SetType(Scripts::Offers::ConditionType type) { type_ = type; }
    Scripts::Offers::ConditionValue ConditionData() const override { return data_; }
    void SetConditionData(Scripts::Offers::ConditionValue value) { data_ = std::move(value); }

private:
    Scripts::Offers::ConditionType type_{};
    Scripts::Offers::ConditionValue data_;
};

class LevelEvent : public Scripts::Offers::FixedConditionEvent<Scripts::Offers::ConditionType::Level> {
public:
    LevelEvent() = default;  // both empty
    explicit LevelEvent(std::int32_t level) : FixedConditionEvent(level), Level(level) {}
    std::int32_t Level = 0;
};

class LocationChangedEvent : public Scripts::Offers::FixedConditionEvent<Scripts::Offers::ConditionType::Location> {
public:
    LocationChangedEvent() = default;
    explicit LocationChangedEvent(std::string locationName)
        : FixedConditionEvent(locationName), LocationName(std::move(locationName)) {}
    std::string LocationName;
    // What crossed into the location (carried along; nothing reads them).
    std::string TriggerValue;
    std::string TriggerName;
};

#define OFFERS_CONDITION_EVENT(Name, Kind, Arg)                                                      \
    class Name : public Scripts::Offers::FixedConditionEvent<Scripts::Offers::ConditionType::Kind> { \
    public:                                                                                          \
        Name() = default;                                                                            \
        explicit Name(Arg value) : FixedConditionEvent(Scripts::Offers::ConditionValue(value)) {}    \
    }

OFFERS_CONDITION_EVENT(SessionsNumberEvent, SessionsNumber, std::int32_t);
OFFERS_CONDITION_EVENT(HealthEvent, Health, Scripts::Offers::ConditionValue);
OFFERS_CONDITION_EVENT(TransactionsCountEvent, UserPayment, Scripts::Offers::ConditionValue);
OFFERS_CONDITION_EVENT(CraftValueEvent, CraftValue, Scripts::Offers::ConditionValue);
OFFERS_CONDITION_EVENT(RevenueChangedEvent, PaymentQuantity, Scripts::Offers::ConditionValue);
OFFERS_CONDITION_EVENT(FoodOrWaterEvent, FoodOrWater, float);
OFFERS_CONDITION_EVENT(ResurrectionDroneCountEvent, ResurrectionDroneCount, Scripts::Offers::ConditionValue);
OFFERS_CONDITION_EVENT(IsBagEquippedEvent, IsBagEquipped, std::string);
OFFERS_CONDITION_EVENT(SessionTimeEvent, SessionTime, Scripts::Offers::ConditionValue);
OFFERS_CONDITION_EVENT(HasBeenHordedEvent, HasBeenHorded, bool);
OFFERS_CONDITION_EVENT(HasBeenRaidedEvent, HasBeenRaided, bool);
OFFERS_CONDITION_EVENT(IsEnergyBoostActiveEvent, IsEnergyBoostActive, bool);
OFFERS_CONDITION_EVENT(IsExpBoostActiveEvent, IsExpBoostActive, bool);
OFFERS_CONDITION_EVENT(IsInventoryFullEvent, InventoryFull, bool);
OFFERS_CONDITION_EVENT(DaySinceRegistrationEvent, DaySinceRegistration, std::int32_t);
// The bag's kind reports under the craft value: it has no condition type of its own.
OFFERS_CONDITION_EVENT(BackpackTypeEvent, CraftValue, Scripts::Offers::ConditionValue);
#undef OFFERS_CONDITION_EVENT

class FoodEvent : public Scripts::Offers::FixedConditionEvent<Scripts::Offers::ConditionType::Food> {
public:
    FoodEvent() = default;
    explicit FoodEvent(float value) : FixedConditionEvent(value), Value(value) {}
    float Value = 0.0f;
};

class WaterEvent : public Scripts::Offers::FixedConditionEvent<Scripts::Offers::ConditionType::Water> {
public:
    WaterEvent() = default;
    explicit WaterEvent(float value) : FixedConditionEvent(value), Value(value) {}
    float Value = 0.0f;
};

// Energy is also a currency accrual for analytics ("Energy").
class EnergyEvent : public Scripts::Offers::FixedConditionEvent<Scripts::Offers::ConditionType::Energy>,
                    public Services::ConcreteServices::Analytics::IAccrualEvent {
public:
    EnergyEvent() = default;
    EnergyEvent(float value, float delta, std::string source);
    std::string Name() const override { return "Energy"; }
    std::int64_t CurrentValue() const override { return current_; }
    std::int64_t DeltaValue() const override { return delta_; }
    Services::ConcreteServices::Analytics::AccrualType AccrualType() const override { return accrual_; }
    std::string Source() const override { return source_; }

private:
    std::int64_t current_ = 0;
    std::int64_t delta_ = 0;
    Services::ConcreteServices::Analytics::AccrualType accrual_{};
    std::string source_;
};

// The death count, carried as decimal text.
class ResurrectionWithoutDrone
    : public Scripts::Offers::FixedConditionEvent<Scripts::Offers::ConditionType::ResurrectionWithoutDrone> {
public:
    ResurrectionWithoutDrone() = default;
    explicit ResurrectionWithoutDrone(std::int32_t deaths) : FixedConditionEvent(std::to_string(deaths)) {}
};

namespace Patterns::Scripts::Offers::Components::EventsConditionType {

class LocationExitEvent
    : public ::Scripts::Offers::FixedConditionEvent<::Scripts::Offers::ConditionType::LocationExit> {
public:
    LocationExitEvent() = default;
    explicit LocationExitEvent(std::string location) : FixedConditionEvent(std::move(location)) {}
};

// Logs "EnterInFogEvent " and the value when made.
class EnterInFogEvent : public ::Scripts::Offers::FixedConditionEvent<::Scripts::Offers::ConditionType::EnterInFog> {
public:
    EnterInFogEvent() = default;
    explicit EnterInFogEvent(std::string value);
};

}  // namespace Patterns::Scripts::Offers::Components::EventsConditionType
