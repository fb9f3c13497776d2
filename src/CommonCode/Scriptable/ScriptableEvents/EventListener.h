#pragma once
// Listeners that forward their event asset to an editor-wired response `Event` (an
// `Engine::ResponseList`), inside the sender's `Invoke`:
//
//   EventListener<E, R>     over an argument-less asset E, `Event` a response R without argument
//   EventListener<T, E, R>  over a ScriptableEvent<T> asset E, `Event` a response R taking a T
//   EventListener<>         the plain one: over a `ScriptableEvent<>`, `Event` an `Engine::ResponseList<>`
//
// A listener without an event asset, or whose response has nothing wired, does nothing.
#include "CommonCode/Scriptable/ScriptableEvents/EventListenerBase.h"
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

template <class... P>
class EventListener;

template <class E, class R>
class EventListener<E, R> : public EventListenerBase<E> {
public:
    void Invoke() override { Event.Invoke(); }

    R Event;
};

template <class T, class E, class R>
class EventListener<T, E, R> : public EventListenerBase<T, E> {
public:
    void Invoke(T data) override { Event.Invoke(data); }

    R Event;
};

template <>
class EventListener<> : public EventListener<ScriptableEvent<>, Engine::ResponseList<>> {};
ENGINE_TYPE_AS(EventListener, EventListener<>, "Effects.ScriptableEvents.EventListener");

}  // namespace Effects::ScriptableEvents
