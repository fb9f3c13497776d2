#pragma once
// The quest system's event recorder: the last value recorded under each event name. Recording sets
// the entry, then fires EventAggregatorSignal with the name. It records the four action signals
// for its whole life: a player event as (name, value); a craft or inventory event as (action + item
// id, count); an attack as (action + target id, weapon id).
#include <map>
#include <memory>
#include <string>

#include "Systems/QuestSystem/AttackSignal.h"
#include "Systems/QuestSystem/CraftSignal.h"
#include "Systems/QuestSystem/EventAggregatorSignal.h"
#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/PlayerSignal.h"

namespace Systems::QuestSystem::Events {

class EventAggregator : public std::enable_shared_from_this<EventAggregator> {
public:
    using EventMap = std::map<std::string, std::string>;

    // Injection: the five signals; starts listening to the four action signals.
    void Construct(std::shared_ptr<EventAggregatorSignal> mySignal, std::shared_ptr<CraftSignal> craft,
                   std::shared_ptr<PlayerSignal> player, std::shared_ptr<InventorySignal> inventory,
                   std::shared_ptr<AttackSignal> attack);

    void ReportEvent(const std::string& name) { ReportEvent(name, std::string()); }
    void ReportEvent(const std::string& name, const std::string& value) { OnEventRecieved(name, value); }

    bool IsEventRecived(const std::string& name) const { return _recievedEvents.count(name) > 0; }
    // "0" for a name never recorded.
    std::string GetEventValue(const std::string& name) const;
    EventMap GetRecievedEvents() const { return _recievedEvents; }
    void SetRecievedEvents(const EventMap& events) { _recievedEvents = events; }

private:
    void OnEventRecieved(const std::string& name, const std::string& value);
    void OnPlayer(std::string name, std::string value);
    void OnCraft(std::string action, std::string itemId, std::string count);
    void OnInventory(std::string action, std::string itemId, std::string count);
    void OnAttack(std::string action, std::string targetId, std::string weaponId);

    EventMap _recievedEvents;
    std::shared_ptr<CraftSignal> _craft;
    std::shared_ptr<PlayerSignal> _player;
    std::shared_ptr<InventorySignal> _inventory;
    std::shared_ptr<AttackSignal> _attack;
    std::shared_ptr<EventAggregatorSignal> _mySignal;
};

}  // namespace Systems::QuestSystem::Events
