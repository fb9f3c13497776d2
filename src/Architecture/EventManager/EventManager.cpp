/*
 * Keeps handlers in one list per key type and delivers a message to the lists whose key the
 * message is. keys_ holds the lists in order of first subscription and index_ maps a type to its
 * position there; keys are only appended, so stored positions stay valid. Unsubscribing nulls a
 * slot instead of erasing it, so the code that walks a list tests for null first. A push copies
 * the matching slots before it calls a handler.
 */
#include "Architecture/EventManager/EventManager.h"

#include <exception>

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::EventManager {

EventManager::List& EventManager::ListOf(std::type_index key) {
    auto it = index_.find(key);
    if (it != index_.end()) return *keys_[it->second].list;
    // The position is taken before the append: with two keys present the new one gets 2, exactly
    // where push_back then puts it.
    index_.emplace(key, keys_.size());
    keys_.push_back(Key{key, std::make_shared<List>()});
    return *keys_.back().list;
}

const EventManager::List* EventManager::FindList(std::type_index key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : keys_[it->second].list.get();
}

void EventManager::Subscribe(Handler handler) {
    if (!handler.HasTarget()) throw NotImplementedException(kStaticDelegateText);
    List& list = ListOf(handler.messageType);
    for (const Slot& s : list)
        if (s && s->Matches(handler.key)) throw InvalidOperationException(kAlreadySubscribedText + s->TargetText());
    list.push_back(std::make_shared<ActionContainer>(std::move(handler)));
}

void EventManager::SubscribeKey(std::type_index key, Handler handler) {
    if (!handler.HasTarget()) throw NotImplementedException(kStaticDelegateText);
    List& list = ListOf(key);
    for (const Slot& s : list)
        if (s && s->Matches(handler.key)) throw InvalidOperationException(kAlreadySubscribedTypeText);
    list.push_back(std::make_shared<ActionContainer>(std::move(handler)));
}

void EventManager::Unsubscribe(const Handler& handler) {
    if (!handler.HasTarget()) throw NotImplementedException(kStaticDelegateText);
    auto it = index_.find(handler.messageType);
    if (it == index_.end()) return;
    for (Slot& s : *keys_[it->second].list)
        if (s && s->Matches(handler.key)) {
            // Clearing leaves the other slots in place. A push already under way holds its own
            // pointer to the container, so it can still call it.
            s.reset();
            return;
        }
}

bool EventManager::IsSubscribed(const Handler& handler) const {
    if (!handler.HasTarget()) return false;
    const List* list = FindList(handler.messageType);
    if (!list) return false;
    for (const Slot& s : *list)
        if (s && s->Matches(handler.key)) return true;
    return false;
}

int EventManager::SubscribedCount(std::type_index key) const {
    const List* list = FindList(key);
    if (!list) return 0;
    int n = 0;
    for (const Slot& s : *list)
        if (s && s->IsAlive()) ++n;
    return n;
}

bool EventManager::IsKeyOf(std::type_index messageType, std::type_index key) {
    // IEventData matches without asking the registry, so its handlers also receive messages of
    // unregistered classes.
    if (key == messageType || key == typeid(IEventData)) return true;
    return Engine::TypeRegistry::IsA(messageType, key);
}

void EventManager::PushEvent(IEventData& message) {
    const std::type_index type = typeid(message);
    // Handlers may subscribe or push while this runs, which can reallocate keys_ or a list. The
    // copied pointers keep the loop valid and the containers alive.
    std::vector<Slot> snapshot;
    for (const Key& k : keys_)
        if (IsKeyOf(type, k.type)) snapshot.insert(snapshot.end(), k.list->begin(), k.list->end());
    for (const Slot& s : snapshot) {
        // Tested right before the call, so a subscriber destroyed by an earlier handler of the
        // same push is skipped.
        if (!s || !s->IsAlive()) continue;
        try {
            s->Execute(message);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
            // Ends the whole delivery, across keys too: if the second of three handlers throws,
            // the third is not called.
            return;
        } catch (...) {
            Engine::Debug::LogException("a bus handler threw", "unknown exception");
            return;
        }
    }
}

void EventManager::CopyTo(EventManager& other) {
    if (&other == this) return;
    for (const Key& k : keys_) {
        auto it = other.index_.find(k.type);
        if (it != other.index_.end()) {
            List& target = *other.keys_[it->second].list;
            // After a first copy both buses can hold the same list; without this check, copying
            // again would append that list to itself and double its registrations.
            if (&target == k.list.get()) continue;  // already shared
            List copy = *k.list;
            target.insert(target.end(), copy.begin(), copy.end());
        } else {
            other.index_.emplace(k.type, other.keys_.size());
            // Only the pointer is copied, so a later subscription or removal under this key on
            // either bus shows in both.
            other.keys_.push_back(Key{k.type, k.list});
        }
    }
}

std::vector<std::type_index> EventManager::Keys() const {
    std::vector<std::type_index> out;
    out.reserve(keys_.size());
    for (const Key& k : keys_) out.push_back(k.type);
    return out;
}

}  // namespace Architecture::EventManager

ENGINE_INTERFACE_AS(ArchitectureIEventData, Architecture::EventManager::IEventData,
                    "Architecture.EventManager.IEventData");
