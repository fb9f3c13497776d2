/*
 * Funnels four action signals and direct reports into one map of event name to latest value. Each
 * handler builds the name and value, and OnEventRecieved stores them and announces the name.
 */
#include "Systems/QuestSystem/Events/EventAggregator.h"

namespace Systems::QuestSystem::Events {

void EventAggregator::Construct(std::shared_ptr<EventAggregatorSignal> mySignal, std::shared_ptr<CraftSignal> craft,
                                std::shared_ptr<PlayerSignal> player, std::shared_ptr<InventorySignal> inventory,
                                std::shared_ptr<AttackSignal> attack) {
    _mySignal = std::move(mySignal);
    _craft = std::move(craft);
    _player = std::move(player);
    _inventory = std::move(inventory);
    _attack = std::move(attack);
    // shared_from_this throws unless a shared_ptr already owns this object, so Construct cannot be
    // called from a constructor or on a stack instance.
    auto self = shared_from_this();
    if (_player) _player->Listen(self, &EventAggregator::OnPlayer);
    if (_craft) _craft->Listen(self, &EventAggregator::OnCraft);
    if (_inventory) _inventory->Listen(self, &EventAggregator::OnInventory);
    if (_attack) _attack->Listen(self, &EventAggregator::OnAttack);
}

std::string EventAggregator::GetEventValue(const std::string& name) const {
    auto it = _recievedEvents.find(name);
    // A recorded "0" looks the same as this default; IsEventRecived tells them apart.
    return it == _recievedEvents.end() ? std::string("0") : it->second;
}

void EventAggregator::OnEventRecieved(const std::string& name, const std::string& value) {
    _recievedEvents[name] = value;
    // Fired after the entry is stored, so a listener that calls GetEventValue gets the new value.
    if (_mySignal) _mySignal->Fire(name);
}

void EventAggregator::OnPlayer(std::string name, std::string value) { OnEventRecieved(name, value); }

void EventAggregator::OnCraft(std::string action, std::string itemId, std::string count) {
    // "CompleteCraft" with item "12" and count "3" is stored as "CompleteCraft12" = "3"; a later
    // count replaces the 3 and is not added to it.
    OnEventRecieved(action + itemId, count);
}

void EventAggregator::OnInventory(std::string action, std::string itemId, std::string count) {
    OnEventRecieved(action + itemId, count);
}

void EventAggregator::OnAttack(std::string action, std::string targetId, std::string weaponId) {
    OnEventRecieved(action + targetId, weaponId);
}

}  // namespace Systems::QuestSystem::Events
