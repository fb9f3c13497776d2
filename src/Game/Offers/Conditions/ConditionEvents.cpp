/*
 * Registers the condition events with the type registry and defines the two event constructors
 * that do more than store a value. A registration goes through Define, which names the type and
 * declares the condition contract, and then Members, which adds the contract's two properties with
 * their analytics attributes; fields of a single event are chained after that. The registrations
 * are namespace-scope statics, so they run during static initialization and not by a call.
 */
#include "Game/Offers/Conditions/ConditionEvents.h"

#include <cmath>

#include "engine/log/Debug.h"

using Scripts::Offers::ConditionValue;
using Services::ConcreteServices::Analytics::ParameterNameAttribute;
using Services::Core::OutsideTypeNameAttribute;

EnergyEvent::EnergyEvent(float value, float delta, std::string source)
    : FixedConditionEvent(value),
      current_(static_cast<std::int64_t>(std::trunc(value))),
      delta_(static_cast<std::int64_t>(std::trunc(std::fabs(delta)))),
      accrual_(delta < 0 ? Services::ConcreteServices::Analytics::AccrualType::Removed
                         : Services::ConcreteServices::Analytics::AccrualType::Added),
      source_(std::move(source)) {}

namespace Patterns::Scripts::Offers::Components::EventsConditionType {

// The base gets a copy of the value, so the text is still intact for the log line; moving it there
// would leave the parameter unspecified. The default constructor logs nothing.
EnterInFogEvent::EnterInFogEvent(std::string value) : FixedConditionEvent(value) {
    Engine::Debug::Log("EnterInFogEvent " + value);
}

}  // namespace Patterns::Scripts::Offers::Components::EventsConditionType

namespace {

using Engine::TypeRegistry;

// The condition contract's members; a blank name keeps the member's own for analytics.
template <class E>
Engine::TypeBuilder<E>& Members(Engine::TypeBuilder<E>& b, const char* dataName = "", bool dataIgnored = false,
                                bool typeIgnored = false) {
    // With marks the member added last, so the attribute for Type has to be attached before
    // ConditionData is added.
    b.ReadOnlyProperty("Type", [](const E& e) { return e.Type(); });
    if (typeIgnored) b.With(ParameterNameAttribute("", true));
    b.ReadOnlyProperty("ConditionData", [](const E& e) { return e.ConditionData().ToAny(); });
    // *dataName reads the first character, so the name may be empty but not null. With the default
    // arguments neither test holds and ConditionData stays unmarked.
    if (dataIgnored || *dataName) b.With(ParameterNameAttribute(dataName, dataIgnored));
    return b;
}
template <class E>
Engine::TypeBuilder<E>& Define(const char* fullName) {
    // One builder exists for each E and lives on after the call, which keeps the returned
    // reference valid for the chained calls. A second call for the same E would get this builder
    // back and its fullName would have no effect.
    static Engine::TypeBuilder<E> builder = TypeRegistry::Define<E>(fullName);
    return builder.template Implements<IConditionEventData>();
}

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
[[maybe_unused]] static const Engine::TypeRegistration conditionEventType =
    Members(Define<ConditionEvent>("ConditionEvent"));
#pragma GCC diagnostic pop

namespace EventsConditionType = Patterns::Scripts::Offers::Components::EventsConditionType;

// The constructor stores the level both as condition data and in Level. Both contract members are
// ignored for analytics, so the number goes out once, through the field.
[[maybe_unused]] static const Engine::TypeRegistration levelEventType =
    Members(Define<LevelEvent>("LevelEvent").Attribute(OutsideTypeNameAttribute("Player Level")), "", true, true)
        .Field("Level", &LevelEvent::Level)
        .With(ParameterNameAttribute("Level", false));
[[maybe_unused]] static const Engine::TypeRegistration locationChangedEventType =
    Members(Define<LocationChangedEvent>("LocationChangedEvent"))
        .Field("LocationName", &LocationChangedEvent::LocationName)
        .Field("TriggerValue", &LocationChangedEvent::TriggerValue)
        .Field("TriggerName", &LocationChangedEvent::TriggerName);
// The other way round from the level: ConditionData is reported as "Food", and the Value field,
// which the constructor fills with the same float, is ignored.
[[maybe_unused]] static const Engine::TypeRegistration foodEventType =
    Members(Define<FoodEvent>("FoodEvent").Attribute(OutsideTypeNameAttribute("Player Hunger")), "Food", false, true)
        .Field("Value", &FoodEvent::Value)
        .With(ParameterNameAttribute("", true));
// Follows the food scheme, but the reported name is "Thirst" while the condition type is Water.
[[maybe_unused]] static const Engine::TypeRegistration waterEventType =
    Members(Define<WaterEvent>("WaterEvent").Attribute(OutsideTypeNameAttribute("Player Thirst")), "Thirst", false,
            true)
        .Field("Value", &WaterEvent::Value)
        .With(ParameterNameAttribute("", true));
// There is no second copy of the value in a field here, so naming ConditionData is enough.
[[maybe_unused]] static const Engine::TypeRegistration healthEventType = Members(
    Define<HealthEvent>("HealthEvent").Attribute(OutsideTypeNameAttribute("Player Health")), "Health", false, true);
// The class has two contracts and Define declares only the condition one, so the accrual contract
// is declared here.
[[maybe_unused]] static const Engine::TypeRegistration energyEventType =
    Members(Define<EnergyEvent>("EnergyEvent")
                .Implements<Services::ConcreteServices::Analytics::IAccrualEvent>()
                .Attribute(OutsideTypeNameAttribute("Player Energy")),
            "Energy", false, true);
// Three deaths are carried as the text "3", so "==" with "3" holds, which it would not for a whole
// number. Only the type gets an outside name; the contract members keep their own.
[[maybe_unused]] static const Engine::TypeRegistration resurrectionWithoutDroneType =
    Members(Define<ResurrectionWithoutDrone>("ResurrectionWithoutDrone")
                .Attribute(OutsideTypeNameAttribute("Resurrection Without Drone")));
// From here on the registrations add no attributes or fields and differ only in type and name. A
// new event class needs a line like these to be registered, since declaring it in the header does
// not do that.
[[maybe_unused]] static const Engine::TypeRegistration sessionsNumberEventType =
    Members(Define<SessionsNumberEvent>("SessionsNumberEvent"));
[[maybe_unused]] static const Engine::TypeRegistration transactionsCountEventType =
    Members(Define<TransactionsCountEvent>("TransactionsCountEvent"));
[[maybe_unused]] static const Engine::TypeRegistration craftValueEventType =
    Members(Define<CraftValueEvent>("CraftValueEvent"));
// Its Type() is CraftValue, the same as for CraftValueEvent, so only the registered name tells the
// two apart.
[[maybe_unused]] static const Engine::TypeRegistration backpackTypeEventType =
    Members(Define<BackpackTypeEvent>("BackpackTypeEvent"));
[[maybe_unused]] static const Engine::TypeRegistration revenueChangedEventType =
    Members(Define<RevenueChangedEvent>("RevenueChangedEvent"));
[[maybe_unused]] static const Engine::TypeRegistration foodOrWaterEventType =
    Members(Define<FoodOrWaterEvent>("FoodOrWaterEvent"));
[[maybe_unused]] static const Engine::TypeRegistration resurrectionDroneCountEventType =
    Members(Define<ResurrectionDroneCountEvent>("ResurrectionDroneCountEvent"));
// Carries a text where the other "Is" events carry a bool, so "==" can match it.
[[maybe_unused]] static const Engine::TypeRegistration isBagEquippedEventType =
    Members(Define<IsBagEquippedEvent>("IsBagEquippedEvent"));
[[maybe_unused]] static const Engine::TypeRegistration sessionTimeEventType =
    Members(Define<SessionTimeEvent>("SessionTimeEvent"));
[[maybe_unused]] static const Engine::TypeRegistration hasBeenHordedEventType =
    Members(Define<HasBeenHordedEvent>("HasBeenHordedEvent"));
[[maybe_unused]] static const Engine::TypeRegistration hasBeenRaidedEventType =
    Members(Define<HasBeenRaidedEvent>("HasBeenRaidedEvent"));
[[maybe_unused]] static const Engine::TypeRegistration isEnergyBoostActiveEventType =
    Members(Define<IsEnergyBoostActiveEvent>("IsEnergyBoostActiveEvent"));
[[maybe_unused]] static const Engine::TypeRegistration isExpBoostActiveEventType =
    Members(Define<IsExpBoostActiveEvent>("IsExpBoostActiveEvent"));
[[maybe_unused]] static const Engine::TypeRegistration isInventoryFullEventType =
    Members(Define<IsInventoryFullEvent>("IsInventoryFullEvent"));
[[maybe_unused]] static const Engine::TypeRegistration daySinceRegistrationEventType =
    Members(Define<DaySinceRegistrationEvent>("DaySinceRegistrationEvent"));
// This event and the next live in a namespace and register under their dotted full names; the ones
// above are global classes with bare names.
[[maybe_unused]] static const Engine::TypeRegistration locationExitEventType =
    Members(Define<EventsConditionType::LocationExitEvent>(
        "Patterns.Scripts.Offers.Components.EventsConditionType.LocationExitEvent"));
[[maybe_unused]] static const Engine::TypeRegistration enterInFogEventType =
    Members(Define<EventsConditionType::EnterInFogEvent>(
        "Patterns.Scripts.Offers.Components.EventsConditionType.EnterInFogEvent"));
