#pragma once
// An event channel kept in a settings asset: senders and receivers share only the asset, which is
// shared by every scene that refers to it and keeps its subscribers as long as it lives. Subscribe
// bound to the subscriber's life (`OnInvoke.Add(this, ...)`) so a subscriber that is gone is skipped,
// or remove the subscription (by its token) before the subscriber goes.
//
// `OnInvoke` holds the argument-less subscribers; `ScriptableEvent<T>` (ScriptableEvent.h) adds the
// payload subscribers `OnExecute`.
#include <string>

#include "Architecture/Common/TypeNames.h"
#include "engine/events/Event.h"
#include "engine/log/Debug.h"
#include "engine/resources/SettingsAsset.h"

namespace Effects::ScriptableEvents {

template <class T = void>
class ScriptableEvent;

class AbstractScriptableEvent : public Engine::SettingsAsset {
public:
    using Engine::SettingsAsset::SettingsAsset;

    Engine::Event<> OnInvoke;
    virtual void Invoke() = 0;

    // This event as a ScriptableEvent<M>, or none.
    template <class M>
    ScriptableEvent<M>* CanCast() {
        return dynamic_cast<ScriptableEvent<M>*>(this);
    }
    // As CanCast, but logs when the event is of another kind.
    template <class M>
    ScriptableEvent<M>* Cast() {
        auto* e = CanCast<M>();
        if (!e) Engine::Debug::LogError("[AbstractScriptableEvent] Can not be casted : " + CastName(typeid(M)), this);
        return e;
    }
    // Raises the event with `data` when it is a ScriptableEvent<M>; otherwise logs as Cast does.
    template <class M>
    void CastInvoke(M data);

private:
    static std::string CastName(std::type_index type) { return Architecture::SimpleTypeName(type); }
};

}  // namespace Effects::ScriptableEvents
